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

#include <numeric>

namespace kit {

void NoAdsButton::OnCreate() {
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
    Owner().SetActive(sells && !Vantrel::HasPurchasedNoAds() && gameplay->showNoAds);
}

void NoAdsButton::OnNoAdsPurchasePress() {
    if (!KitServices::HasNetwork()) {
        KitServices::ShowPopUpInfo();
        return;
    }
    core::Zudorova::MarketAccess* market = core::Zudorova::Market();
    if (!market) return;
    eng::Ref<NoAdsButton> self(this);
    market->BuyNoAds([self](std::shared_ptr<backend::Product>, market::PurchaseResult) {
        if (NoAdsButton* button = self.Get()) button->ConfigButton();
    });
}

void AudioAutoButton::OnLateFrame() {
    core::Zudorova::AudioAccess* audio = core::Zudorova::Audio();
    if (!audio || !audio->SFXEnabled() || !eng::Input::GetPointer().pressed) return;
    eng::Selectable* selected = eng::EventSystem::Selected();
    if (!selected || selected->Owner().CompareTag(DONT_TRIGGER_AUTO_SOUND_TAG)) return;
    KitServices::PlaySound("AutoButton");
}

void UIFollowWorldSpaceObject::OnFirstFrame() {
    if (!m_canvas) {
        core::Zudorova::CoreAccess* access = core::Zudorova::Core();
        if (eng::Canvas* canvas = access ? access->GetCanvas() : nullptr) m_canvas = canvas;
    }
    Follow();
}

void UIFollowWorldSpaceObject::Follow() {
    eng::Object* target = m_followTarget.Get();
    eng::Canvas* canvas = m_canvas.Get();
    if (!target || !canvas || !m_follow) return;
    eng::Vec3 p = CanvasPositioningExtensions::WorldToCanvasPosition(*canvas, target->Position());
    Owner().SetLocalPosition(eng::Vec3(p.x + m_offset.x, p.y + m_offset.y, 0));
}

void FrameCounterWidget::OnCreate() { m_lastTime = core::TimeUtils::GetEpochTimeMills(); }

void FrameCounterWidget::OnFrame() {
    int64_t now = core::TimeUtils::GetEpochTimeMills();
    int64_t interval = now - m_lastTime;
    m_lastTime = now;
    // Two frames within one millisecond of the wall clock have no rate to show.
    if (interval <= 0) return;
    m_fps.push_front(1000.0f / float(interval));
    if (m_fps.size() > 30) m_fps.pop_back();
    if (eng::Text* text = Owner().Get<eng::Text>())
        text->SetText("FPS: " + core::TextFormat::FormatNumber(Average(), "#.##"));
}

double FrameCounterWidget::Average() const {
    if (m_fps.empty()) return 0;
    return std::accumulate(m_fps.begin(), m_fps.end(), 0.0) / double(m_fps.size());
}

void TimeStopper::OnCreate() {
    m_timeScale = eng::Time::Scale();
    eng::Time::SetScale(0);
}
void TimeStopper::OnFrame() { eng::Time::SetScale(0); }
void TimeStopper::OnDestroy() { eng::Time::SetScale(m_timeScale); }

void HideCursor::OnFrame() {
    // The desktop's pointer stands for a finger and is drawn by the window system; there is no cursor to hide.
}

void ResetPosition::OnFrame() {
    if (glm::distance(Owner().Position(), startPosition) >= distanceToReset) Owner().SetPosition(startPosition);
}

void PublishButton::OnFirstFrame() {
    auto document = KitSettings::Document();
    auto links = document ? document->links : nullptr;
    m_url = links ? links->publishingLink : std::string();
    if (m_url.empty()) {
        Owner().SetActive(false);
        return;
    }
    if (links->publishingBannerURI.empty()) return;
    eng::Ref<eng::Image> banner = m_banner;
    core::WebImage::Request(
        s_imageHost + links->publishingBannerURI,
        [banner](const core::WebImage::ServerImage& image) {
            if (eng::Image* b = banner.Get(); b && image.texture) b->m_sprite = eng::Sprite::Of(image.texture->Id());
        },
        [](const std::string&) {}, nullptr, "PublishingBanner");
}

void PublishButton::OnPublishPressed() {
    auto document = KitSettings::Document();
    if (document && document->links && !document->links->publishingLink.empty())
        eng::Application::OpenURL(document->links->publishingLink);
}

void RewardAdOfferedTrigger::OnFirstFrame() {
    m_started = true;
    if (m_triggerOnStart) KitServices::IncreaseRewardAdOfferedCount();
}

void RewardAdOfferedTrigger::OnEnable() {
    if (m_started && m_triggerWhenEnabled) KitServices::IncreaseRewardAdOfferedCount();
}

void ExponentialRetry::StartRetryTimer() {
    int at = std::min(int(m_retryPow), int(std::size(m_sequence)) - 1);
    m_retryTimer = m_sequence[at];
    m_retryPow += 1;
}

void ExponentialRetry::Update(float time) {
    if (m_retryTimer <= 0) return;
    m_retryTimer -= time;
    if (m_retryTimer <= 0 && m_triggerCallback) m_triggerCallback();
}

namespace {

std::vector<std::string>& Names() {
    static std::vector<std::string> names{
        "Ace",      "Blaze",  "Bolt",   "Comet", "Dash",   "Echo",  "Flash", "Ghost", "Jinx", "Kite", "Lynx",
        "Maverick", "Nova",   "Onyx",   "Pixel", "Quill",  "Rogue", "Sky",   "Turbo", "Vex",  "Wiz",  "Zed",
        "Mika",     "Sora",   "Yuki",   "Ren",   "Hana",   "Kai",   "Lei",   "Mei",   "浩然", "子涵", "欣怡",
        "梓轩",     "さくら", "はると", "ゆい",  "そうた", "민준",  "서연",  "지우",  "하준"};
    return names;
}

std::vector<std::string>& RestrictedNames() {
    static std::vector<std::string> names{
        "Ace",  "Blaze",  "Bolt",    "Comet",    "Dash",     "Echo",   "Flash", "Ghost",   "Jinx",  "Kite",
        "Lynx", "Nova",   "Onyx",    "Pixel",    "Quill",    "Rogue",  "Sky",   "Turbo",   "Vex",   "Wiz",
        "Zed",  "Racer7", "Foamy99", "Climber1", "Jumper42", "Anna.K", "Ben.T", "Chloe.R", "Dan.M", "Eva.S",
        "Finn", "Gus",    "Hugo",    "Iris",     "Jade",     "Leo",    "Max",   "Nina",    "Otto",  "Pia"};
    return names;
}

eng::Resettable<size_t> g_nameIndex{0};

std::string NextFrom(const std::vector<std::string>& names) {
    if (names.empty()) return {};
    if (*g_nameIndex >= names.size()) *g_nameIndex = 0;
    std::string name = names[*g_nameIndex];
    *g_nameIndex = *g_nameIndex + 1 >= names.size() ? 0 : *g_nameIndex + 1;
    return name;
}

}  // namespace

void RandomAINameManager::ShuffleList(int newSeed) {
    if (newSeed > 0) eng::Random::Shared().Seed(uint64_t(newSeed));
    ListExtensions::Shuffle(Names());
    ListExtensions::Shuffle(RestrictedNames());
}

std::string RandomAINameManager::GetRandomName() { return NextFrom(Names()); }
std::string RandomAINameManager::GetRandomNameRestricted() { return NextFrom(RestrictedNames()); }
size_t RandomAINameManager::NameCount() { return Names().size(); }
size_t RandomAINameManager::RestrictedNameCount() { return RestrictedNames().size(); }

int AccessorGetIndex(const std::string& key, const std::string& subKey, bool buckets, int defaultValue) {
    return buckets ? Vantrel::GetInt(key, defaultValue, subKey) : eng::Preferences::GetInt(key + subKey, defaultValue);
}

void AccessorSetIndex(const std::string& key, const std::string& subKey, bool buckets, int value) {
    if (buckets)
        Vantrel::SetInt(key, value, subKey);
    else
        eng::Preferences::SetInt(key + subKey, value);
}

}  // namespace kit
