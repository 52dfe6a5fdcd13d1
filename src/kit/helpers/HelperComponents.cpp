/*
 * Implements a set of small scene components that work independently of one another, together with
 * a retry timer, a source of names for computer players and the storage calls behind a saved list
 * position. The engine drives the components: they capture state or subscribe in their first
 * callbacks, work once per frame or on a press, and undo lasting effects when destroyed. Callbacks
 * that may arrive after a component is gone hold an eng::Ref and test it before use. The name
 * functions share static tables and one cursor, so a draw through either public getter affects the
 * next draw through the other.
 */
#include "kit/helpers/HelperComponents.h"

#include "core/audio/AudioAccess.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/MarketAccess.h"
#include "core/facade/Vantrel.h"
#include "core/utils/TextFormat.h"
#include "core/utils/TimeUtils.h"
#include "core/web/WebImage.h"
#include "kit/services/KitServices.h"
#include "kit/utils/CanvasPositioning.h"
#include "kit/utils/KitSettings.h"
#include "kit/utils/ListExtensions.h"
#include "market/MarketEvents.h"
#include "platform/app/Application.h"
#include "platform/input/Input.h"
#include "platform/math/Random.h"
#include "platform/render/Camera.h"
#include "platform/scene/Time.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Selectable.h"
#include "settings/document/GameSettingsRecord.h"

#include <iterator>
#include <numeric>

namespace kit {

void NoAdsButton::OnCreate() {
    // Both events receive a pointer to this component, so OnDestroy has to remove the same pairs
    // of object and method.
    market::MarketEvents::ProductsFetched.Add(this, &NoAdsButton::ConfigButton);
    market::MarketEvents::ProductPurchased.Add(this, &NoAdsButton::ConfigButton);
}

void NoAdsButton::OnDestroy() {
    market::MarketEvents::ProductsFetched.Remove(this, &NoAdsButton::ConfigButton);
    market::MarketEvents::ProductPurchased.Remove(this, &NoAdsButton::ConfigButton);
}

void NoAdsButton::ConfigButton() {
    auto gameplay = KitSettings::Gameplay();
    core::Zudorova::MarketAccess* market = core::Zudorova::Market();
    const bool sells = gameplay && market && market->ShowIAPS();
    // Each run decides afresh from the current settings, market and ownership, so it can be
    // repeated in any order. The dereference of gameplay relies on short-circuiting: sells is
    // false when gameplay is null.
    Owner().SetActive(sells && !Vantrel::HasPurchasedNoAds() && gameplay->showNoAds);
}

void NoAdsButton::OnNoAdsPurchasePress() {
    if (!KitServices::HasNetwork()) {
        KitServices::ShowPopUpInfo();
        return;
    }
    core::Zudorova::MarketAccess* market = core::Zudorova::Market();
    if (!market) return;
    // The purchase may finish after the button is destroyed, so the callback holds a reference it
    // can test. It ignores the result because ConfigButton reads ownership again.
    eng::Ref<NoAdsButton> self(this);
    market->BuyNoAds([self](std::shared_ptr<backend::Product>, market::PurchaseResult) {
        if (NoAdsButton* button = self.Get()) button->ConfigButton();
    });
}

// Plays nothing while effects are off, while no control is selected, or when the selected
// control's object carries the exempting tag. The decision rests on the event system's selection,
// not on a hit test made here.
void AudioAutoButton::OnLateFrame() {
    core::Zudorova::AudioAccess* audio = core::Zudorova::Audio();
    if (!audio || !audio->SFXEnabled() || !eng::Input::GetPointer().pressed) return;
    eng::Selectable* selected = eng::EventSystem::Selected();
    if (!selected || selected->Owner().CompareTag(DONT_TRIGGER_AUTO_SOUND_TAG)) return;
    KitServices::PlaySound("AutoButton");
}

void UIFollowWorldSpaceObject::OnFirstFrame() {
    // A canvas assigned beforehand wins; the core canvas is only a fallback. Follow then runs at
    // once, so the element is already placed on its first frame.
    if (!m_canvas) {
        core::Zudorova::CoreAccess* access = core::Zudorova::Core();
        if (eng::Canvas* canvas = access ? access->GetCanvas() : nullptr) m_canvas = canvas;
    }
    Follow();
}

// Without a target or canvas, or with m_follow off, the element stays where it was last put. The
// offset is added in canvas units: a canvas position of (100, 40) with an offset of (0, 25) gives
// (100, 65, 0).
void UIFollowWorldSpaceObject::Follow() {
    eng::Object* target = m_followTarget.Get();
    eng::Canvas* canvas = m_canvas.Get();
    if (!target || !canvas || !m_follow) return;
    eng::Vec3 p = CanvasPositioningExtensions::WorldToCanvasPosition(*canvas, target->Position());
    Owner().SetLocalPosition(eng::Vec3(p.x + m_offset.x, p.y + m_offset.y, 0));
}

// Takes the starting time here because m_lastTime begins at 0, and the first interval would
// otherwise span the whole time since the epoch.
void FrameCounterWidget::OnCreate() { m_lastTime = core::TimeUtils::GetEpochTimeMills(); }

void FrameCounterWidget::OnFrame() {
    int64_t now = core::TimeUtils::GetEpochTimeMills();
    int64_t interval = now - m_lastTime;
    // Stored before the early return below, so a clock that was set back spoils one sample only
    // and the next frame measures from the new time.
    m_lastTime = now;
    // Two frames within one millisecond of the wall clock have no rate to show.
    if (interval <= 0) return;
    // Each sample is the rate of a single frame, so 20 ms gives 50. The newest goes in at the
    // front and the oldest drops off the back once there are more than 30.
    m_fps.push_front(1000.0f / float(interval));
    if (m_fps.size() > 30) m_fps.pop_back();
    if (eng::Text* text = Owner().Get<eng::Text>())
        text->SetText("FPS: " + core::TextFormat::FormatNumber(Average(), "#.##"));
}

// This is the mean of the rates, not frames divided by elapsed time: frames of 10 ms and 40 ms
// count as 100 and 25 and average 62.5. Without samples it returns 0, which avoids dividing by
// zero.
double FrameCounterWidget::Average() const {
    if (m_fps.empty()) return 0;
    return std::accumulate(m_fps.begin(), m_fps.end(), 0.0) / double(m_fps.size());
}

void TimeStopper::OnCreate() {
    // The scale must be read before it is set to 0, since OnDestroy gives back exactly this value.
    m_timeScale = eng::Time::Scale();
    eng::Time::SetScale(0);
}
// Repeated each frame so that a scale set elsewhere in the meantime does not restart time while
// this component lives.
void TimeStopper::OnFrame() { eng::Time::SetScale(0); }
void TimeStopper::OnDestroy() { eng::Time::SetScale(m_timeScale); }

void HideCursor::OnFrame() {
    // The desktop's pointer stands for a finger and is drawn by the window system; there is no cursor to hide.
}

void ResetPosition::OnFrame() {
    // Reaching the distance exactly already counts, so with 5 an object 5 units away is put back.
    // Only the position is restored; rotation is left alone.
    if (glm::distance(Owner().Position(), startPosition) >= distanceToReset) Owner().SetPosition(startPosition);
}

void PublishButton::OnFirstFrame() {
    auto document = KitSettings::Document();
    auto links = document ? document->links : nullptr;
    m_url = links ? links->publishingLink : std::string();
    // An empty m_url covers a missing document, missing links and an empty link alike. Past this
    // check links is known to be non-null, which the banner code below relies on.
    if (m_url.empty()) {
        Owner().SetActive(false);
        return;
    }
    if (links->publishingBannerURI.empty()) return;
    // The image can arrive after the banner is destroyed, so the callback captures a reference
    // instead of the component. A failed request is ignored and leaves the banner's present sprite
    // in place.
    eng::Ref<eng::Image> banner = m_banner;
    core::WebImage::Request(
        s_imageHost + links->publishingBannerURI,
        [banner](const core::WebImage::ServerImage& image) {
            if (eng::Image* b = banner.Get(); b && image.texture) b->m_sprite = eng::Sprite::Of(image.texture->Id());
        },
        [](const std::string&) {}, nullptr, "PublishingBanner");
}

// Reads the link from the settings again instead of using m_url, so a press opens the link that is
// current at that moment.
void PublishButton::OnPublishPressed() {
    auto document = KitSettings::Document();
    if (document && document->links && !document->links->publishingLink.empty())
        eng::Application::OpenURL(document->links->publishingLink);
}

void RewardAdOfferedTrigger::OnFirstFrame() {
    m_started = true;
    if (m_triggerOnStart) KitServices::IncreaseRewardAdOfferedCount();
}

// Being enabled before the first frame is not counted, because m_started is still false. With both
// flags on, starting and then being switched off and on again counts two offers, not three.
void RewardAdOfferedTrigger::OnEnable() {
    if (m_started && m_triggerWhenEnabled) KitServices::IncreaseRewardAdOfferedCount();
}

void ExponentialRetry::StartRetryTimer() {
    // Clamps to the last entry, so the wait stops growing. On the fifth call m_retryPow is 4, the
    // index becomes 3 and the wait is 60 again. The power climbs until ResetPow is called.
    int at = std::min(int(m_retryPow), int(std::size(m_sequence)) - 1);
    m_retryTimer = m_sequence[at];
    m_retryPow += 1;
}

void ExponentialRetry::Update(float time) {
    // A timer at or below zero is idle, which is what limits the callback to one call per start.
    // Nothing touches the timer after the callback, so the callback may itself call
    // StartRetryTimer.
    if (m_retryTimer <= 0) return;
    m_retryTimer -= time;
    if (m_retryTimer <= 0 && m_triggerCallback) m_triggerCallback();
}

namespace {

// The nicknames that both lists of computer players' names start with.
constexpr const char* kNicknames[] = {
    "Ace",       "Blaze",    "Bolt",    "Comet",  "Dash",    "Echo",    "Flash",   "Ghost",   "Jinx",      "Kite",
    "Lynx",      "Maverick", "Nova",    "Onyx",   "Pixel",   "Quill",   "Rogue",   "Sky",     "Turbo",     "Vex",
    "Wiz",       "Zed",      "Arrow",   "Badger", "Bandit",  "Beacon",  "Biscuit", "Blitz",   "Bongo",     "Boomer",
    "Breeze",    "Bubbles",  "Buzz",    "Cactus", "Captain", "Chase",   "Chili",   "Cinder",  "Clover",    "Cobalt",
    "Cosmo",     "Cricket",  "Crunch",  "Dazzle", "Diesel",  "Dingo",   "Domino",  "Drift",   "Dynamo",    "Ember",
    "Falcon",    "Fizz",     "Flint",   "Fluffy", "Foxtrot", "Frost",   "Fuzzy",   "Gadget",  "Gecko",     "Giggles",
    "Glider",    "Gizmo",    "Goose",   "Gravy",  "Griffin", "Gumdrop", "Hawk",    "Hopper",  "Hurricane", "Iggy",
    "Jazz",      "Jelly",    "Jester",  "Jet",    "Jumbo",   "Karma",   "Kiwi",    "Koala",   "Laser",     "Lemon",
    "Lightning", "Lucky",    "Mango",   "Marble", "Meteor",  "Midge",   "Mocha",   "Monkey",  "Muffin",    "Nacho",
    "Nimbus",    "Noodle",   "Nugget",  "Orbit",  "Otter",   "Panda",   "Peanut",  "Pebble",  "Pepper",    "Phoenix",
    "Pickle",    "Pogo",     "Pretzel", "Puddle", "Quasar",  "Radar",   "Raptor",  "Razz",    "Ripple",    "Rocket",
    "Rusty",     "Sabre",    "Scout",   "Shadow", "Snappy",  "Socks",   "Sparky",  "Spike",   "Sprinkle",  "Sprout",
    "Squid",     "Storm",    "Sunny",   "Taco",   "Thunder", "Tiger",   "Toffee",  "Tornado", "Twister",   "Viper"};

// The shared nicknames followed by the names a list adds.
std::vector<std::string> WithNicknames(std::initializer_list<const char*> more) {
    std::vector<std::string> names(std::begin(kNicknames), std::end(kNicknames));
    names.insert(names.end(), more.begin(), more.end());
    return names;
}

// Nicknames with given names in Chinese characters, Japanese kana and Korean Hangul.
std::vector<std::string>& Names() {
    // Built on the first call and returned by mutable reference, so that ShuffleList can reorder
    // the one shared list in place.
    static std::vector<std::string> names = WithNicknames(
        {"Finn",   "Gus",    "Hugo",   "Iris",   "Jade",   "Leo",    "Max",    "Nina",   "Otto",   "Pia",    "Anna",
         "Ben",    "Chloe",  "Dan",    "Eva",    "Ada",    "Alba",   "Amir",   "Arlo",   "Axel",   "Bea",    "Bruno",
         "Cara",   "Cleo",   "Dara",   "Eli",    "Emil",   "Ezra",   "Faye",   "Gia",    "Hana",   "Ida",    "Ines",
         "Ivo",    "Jona",   "Juno",   "Kai",    "Kira",   "Lars",   "Lena",   "Lio",    "Luca",   "Luna",   "Mara",
         "Mila",   "Milo",   "Nala",   "Noor",   "Omar",   "Oona",   "浩然",   "子涵",   "欣怡",   "梓轩",   "雨桐",
         "宇轩",   "诗涵",   "子墨",   "梓涵",   "一诺",   "俊杰",   "思彤",   "嘉怡",   "明轩",   "若曦",   "天佑",
         "佳琪",   "晨阳",   "可馨",   "博文",   "雅婷",   "志强",   "丽娜",   "文博",   "海燕",   "さくら", "はると",
         "ゆい",   "そうた", "ひなた", "りく",   "あおい", "ゆうと", "めい",   "かいと", "ゆな",   "れん",   "はな",
         "そら",   "みお",   "たくみ", "あかり", "けんた", "ひまり", "だいち", "ことね", "しょう", "なつき", "ゆうき",
         "かえで", "민준",   "서연",   "지우",   "하준",   "서윤",   "도윤",   "지민",   "예준",   "하은",   "시우",
         "수아",   "주원",   "지유",   "건우",   "채원",   "우진",   "다은",   "현우",   "소율",   "선우",   "예린",
         "연우",   "지안",   "유준",   "하린"});
    return names;
}

// Latin letters only: nicknames, a few with digits, given names and a few given names with an initial.
std::vector<std::string>& RestrictedNames() {
    // Holds its own copy of the nicknames, so shuffling this list leaves the other list's order
    // alone.
    static std::vector<std::string> names = WithNicknames(
        {"Ace7",    "Blaze99", "Bolt1",      "Comet42", "Dash3",   "Echo88",   "Flash5",   "Ghost21",  "Jinx64",
         "Kite8",   "Lynx12",  "Maverick77", "Nova2",   "Onyx50",  "Pixel9",   "Quill33",  "Rogue4",   "Sky11",
         "Turbo6",  "Vex90",   "Wiz13",      "Zed24",   "Arrow36", "Badger48", "Bandit55", "Beacon66", "Biscuit71",
         "Blitz83", "Bongo95", "Boomer10",   "Finn",    "Gus",     "Hugo",     "Iris",     "Jade",     "Leo",
         "Max",     "Nina",    "Otto",       "Pia",     "Anna",    "Ben",      "Chloe",    "Dan",      "Eva",
         "Ada",     "Alba",    "Amir",       "Arlo",    "Axel",    "Bea",      "Bruno",    "Cara",     "Cleo",
         "Dara",    "Eli",     "Emil",       "Ezra",    "Faye",    "Gia",      "Hana",     "Ida",      "Ines",
         "Ivo",     "Jona",    "Juno",       "Kai",     "Kira",    "Lars",     "Lena",     "Lio",      "Luca",
         "Luna",    "Mara",    "Mila",       "Milo",    "Nala",    "Noor",     "Omar",     "Oona",     "Pablo",
         "Quinn",   "Rafa",    "Remy",       "Rosa",    "Sami",    "Sana",     "Theo",     "Tova",     "Uma",
         "Vera",    "Vito",    "Wren",       "Yara",    "Yusuf",   "Zara",     "Zoe",      "Aiko",     "Basil",
         "Cyrus",   "Dina",    "Elsa",       "Fern",    "Gwen",    "Hector",   "Ilse",     "Jonas",    "Kofi",
         "Lotta",   "Malik",   "Finn.K",     "Gus.T",   "Hugo.R",  "Iris.M",   "Jade.S",   "Leo.B",    "Max.L",
         "Nina.D",  "Otto.F",  "Pia.G",      "Anna.H",  "Ben.J",   "Chloe.N",  "Dan.P",    "Eva.W",    "Ada.A",
         "Alba.C",  "Amir.E",  "Arlo.V",     "Axel.Y",  "Bea.Z",   "Bruno.O",  "Cara.I",   "Cleo.U",   "Dara.K",
         "Eli.T",   "Emil.R",  "Ezra.M",     "Faye.S",  "Gia.B",   "Hana.L"});
    return names;
}

// One cursor serves both lists. After three draws from Names(), the first draw from
// RestrictedNames() returns its fourth entry.
eng::Resettable<size_t> g_nameIndex{0};

std::string NextFrom(const std::vector<std::string>& names) {
    if (names.empty()) return {};
    // The cursor may have been moved by draws from a longer list, so it is checked against this
    // list before it is used.
    if (*g_nameIndex >= names.size()) *g_nameIndex = 0;
    std::string name = names[*g_nameIndex];
    *g_nameIndex = *g_nameIndex + 1 >= names.size() ? 0 : *g_nameIndex + 1;
    return name;
}

}  // namespace

void RandomAINameManager::ShuffleList(int newSeed) {
    // A positive seed resets the shared generator, which also affects its other users; zero or a
    // negative seed leaves it as it is. The lists are shuffled from their current order and the
    // cursor stays put, so the same seed given twice need not yield the same names.
    if (newSeed > 0) eng::Random::Shared().Seed(uint64_t(newSeed));
    ListExtensions::Shuffle(Names());
    ListExtensions::Shuffle(RestrictedNames());
}

// The draw itself is not random: it takes the next entry in the list's order, and the variety
// comes from ShuffleList. Before any shuffle, the first name is "Ace".
std::string RandomAINameManager::GetRandomName() { return NextFrom(Names()); }
std::string RandomAINameManager::GetRandomNameRestricted() { return NextFrom(RestrictedNames()); }
size_t RandomAINameManager::NameCount() { return Names().size(); }
size_t RandomAINameManager::RestrictedNameCount() { return RestrictedNames().size(); }

// Kept outside the Accessor template so that its header needs no storage includes. Buckets receive
// the sub-key separately, while preferences use the joined text, so "level" and "A" become
// "levelA".
int AccessorGetIndex(const std::string& key, const std::string& subKey, bool buckets, int defaultValue) {
    return buckets ? Vantrel::GetInt(key, defaultValue, subKey) : eng::Preferences::GetInt(key + subKey, defaultValue);
}

// Must choose the store and build the key just as AccessorGetIndex does, or a saved position would
// not be found again. Changing the buckets flag does not move a value that is already stored.
void AccessorSetIndex(const std::string& key, const std::string& subKey, bool buckets, int value) {
    if (buckets)
        Vantrel::SetInt(key, value, subKey);
    else
        eng::Preferences::SetInt(key + subKey, value);
}

}  // namespace kit
