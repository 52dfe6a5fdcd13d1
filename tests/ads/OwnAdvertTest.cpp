/*
 * Checks the choice between a mediated advert and one from the cross-promotion engine, for
 * interstitials and rewarded adverts. One table of cases drives both tests: each case sets up the
 * engine and the service, makes a request, and compares which of the two was asked to show with
 * the expected source. The test then ends the advert with the events of that source and checks
 * that the caller was answered once. A last test covers simulation, where the engine is asked but
 * shows nothing.
 */
#include "ads/AdsFixture.h"
#include "ads/manager/XPromoAdEngine.h"
#include "ads/providers/AdsProviderIS.h"
#include "ads/ui/ClearInterstitialPopUp.h"
#include "xpromo/XPromoEvents.h"

namespace {

using ads::VideoResult;
using M = eng::AdMediation;
using xpromo::XPromoEvents;

/// The cross-promotion ad engine as a test sets it: which own adverts it has, whether they outbid the mediated
/// one, and what it does when asked to show (start at once, or in simulation finish without showing).
class ScriptedEngine : public ads::XPromoAdEngine {
public:
    bool hasAdvert = false, outbids = false, noFillAllowed = false, simulation = false;
    struct Shown {
        std::string id;
        bool noFill;
    };
    // Requests to show, simulated ones included, so a simulated advert also counts as an
    // impression.
    std::vector<Shown> shown;

    bool IsInterstitialAdAvailable() const override { return hasAdvert; }
    bool IsRewardAdAvailable() const override { return hasAdvert; }
    bool CanDisplayInterstitialAd(const ads::AdsProviderBase*) const override { return outbids; }
    bool CanDisplayRewardAd(const ads::AdsProviderBase*) const override { return outbids; }
    bool IsInterstitialNoFillAllowed() const override { return noFillAllowed; }
    bool IsRewardNoFillAllowed() const override { return noFillAllowed; }
    void ShowInterstitialAd(const std::string& id, const std::string&, ads::AdsProviderBase*, bool noFill,
                            Callback showCalled) override {
        Show(id, noFill, showCalled, false);
    }
    void ShowRewardAd(const std::string& id, const std::string&, ads::AdsProviderBase*, bool noFill,
                      Callback showCalled) override {
        Show(id, noFill, showCalled, true);
    }
    int32_t GetImpressionsCount() const override { return int32_t(shown.size()); }
    std::optional<std::string> GetDisplayingInterstitialAdId() const override { return Last(); }
    std::optional<std::string> GetDisplayingRewardAdId() const override { return Last(); }
    bool SimulationMode() const override { return simulation; }

private:
    void Show(const std::string& id, bool noFill, const Callback& showCalled, bool reward) {
        // Recorded before any event goes out, so that a handler asking for the displayed advert's
        // id gets this one.
        shown.push_back({id, noFill});
        xpromo::XPromoAdInfo info;
        info.adUnitId = id;
        // Simulation raises no start event and does not call showCalled. An interstitial reports
        // its end at once; a rewarded advert reports nothing.
        if (simulation) {
            if (!reward) XPromoEvents::SendOnInterstitialAdFinishedEvent(info);
            return;
        }
        (reward ? XPromoEvents::OnRewardAdStartedEvent : XPromoEvents::OnInterstitialAdStartedEvent).Raise(info);
        // Called after the start event, so listeners already know of the advert when the caller is
        // told.
        if (showCalled) showCalled();
    }
    std::optional<std::string> Last() const {
        return shown.empty() ? std::nullopt : std::optional<std::string>(shown.back().id);
    }
};

// Who supplied the advert. OwnNoFill is an own advert shown because the service had none, as
// opposed to one that outbid a loaded advert.
enum class Source { Mediated, Own, OwnNoFill, None };

struct EngineCase {
    const char* name;
    bool withEngine, hasAdvert, outbids, noFillAllowed, mediatedReady;
    Source expected;
};
// An own advert wins in two ways: by outbidding a loaded mediated one, or by standing in where
// none is loaded and that is allowed. An advert that bids less, with the mediated one ready, gives
// Mediated; the same advert with nothing loaded gives OwnNoFill or None, depending on
// noFillAllowed.
const EngineCase kCases[] = {
    {"no engine", false, false, false, false, true, Source::Mediated},
    {"an engine without adverts", true, false, false, false, true, Source::Mediated},
    {"an own advert that outbids", true, true, true, false, true, Source::Own},
    {"an own advert that bids less", true, true, false, false, true, Source::Mediated},
    {"an own advert in place of no fill", true, true, false, true, false, Source::OwnNoFill},
    {"an own advert not allowed for no fill", true, true, false, false, false, Source::None},
    {"neither", false, false, false, false, false, Source::None},
};

class OwnAdvertTest : public test::AdsFixture {
protected:
    void Start(const EngineCase& c) {
        // Assigning a fresh engine clears its list and flags but keeps its address, which is what
        // StartAds is given.
        m_engine = ScriptedEngine();
        m_engine.hasAdvert = c.hasAdvert;
        m_engine.outbids = c.outbids;
        m_engine.noFillAllowed = c.noFillAllowed;
        // The scripted service lives through all the cases of a test, so the placements of the
        // last case must go.
        m_mediation->shown.clear();
        StartAds(true, true, c.withEngine ? &m_engine : nullptr);
        RunFor(0.1);
    }
    Source Shown() const {
        // The engine is asked first. A simulated advert would count as Own here, which is why the
        // simulation test reads the two lists itself.
        if (!m_engine.shown.empty()) return m_engine.shown.back().noFill ? Source::OwnNoFill : Source::Own;
        return m_mediation->shown.empty() ? Source::None : Source::Mediated;
    }
    // Ends the case's ad manager, so that it does not react to the events of the next case.
    void Stop() {
        eng::Object::Destroy(m_ads->Owner());
        Frame();
    }

    ScriptedEngine m_engine;
};

TEST_F(OwnAdvertTest, AnInterstitialComesFromTheRightSourceAndItsCallerHearsOnce) {
    for (const EngineCase& c : kCases) {
        SCOPED_TRACE(c.name);
        Start(c);
        if (c.mediatedReady) m_mediation->InterstitialLoaded();
        int calls = 0;
        m_ads->TryToShowInterstitial("completeStage", [&calls] { ++calls; }, false);
        ASSERT_EQ(Shown(), c.expected);
        // An own advert raises its start event during the request and so counts as showing at
        // once. The mediated one does so only after its opened event, which has not been raised
        // yet.
        EXPECT_EQ(ads::AdSystemBase::IsAdShowing(), c.expected != Source::Mediated && c.expected != Source::None);
        if (c.expected == Source::Own) {
            // The own advert takes the mediated advert's id when that one is ready.
            auto* provider = dynamic_cast<ads::AdsProviderIS*>(m_ads->Interstitials().Provider());
            EXPECT_EQ(m_engine.shown.back().id, provider->PendingIntImpressionData()->GetAdUniqueID());
        }
        // With no mediated advert there is no id to take over, so the advert carries one of 32
        // characters.
        if (c.expected == Source::OwnNoFill) EXPECT_EQ(m_engine.shown.back().id.size(), 32u);
        // A load failing in the background while an own advert is up leaves its caller waiting for its end;
        // after no fill it is the caller's release.
        if (c.expected != Source::Mediated) M::InterstitialLoadFailed.Raise({M::ERROR_NO_FILL, "No fill"});
        // After the failed load only the caller with nothing on screen has been answered; the
        // others wait for their advert to end.
        EXPECT_EQ(calls, c.expected == Source::None ? 1 : 0);
        if (c.expected == Source::Mediated) {
            const auto info = test::ScriptedMediation::Info(M::UNIT_INTERSTITIAL);
            M::InterstitialOpened.Raise(info);
            M::InterstitialClosed.Raise(info);
        } else if (c.expected != Source::None) {
            XPromoEvents::SendOnInterstitialAdFinishedEvent({});
        }
        // Lets anything still pending run, so that a second call to the callback would show up in
        // the count.
        RunFor(1);
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(ads::AdSystemBase::IsAdShowing());
        Stop();
    }
}

TEST_F(OwnAdvertTest, ARewardedAdvertFromAnySourcePaysOnceWhenWatched) {
    for (const EngineCase& c : kCases) {
        SCOPED_TRACE(c.name);
        Start(c);
        if (c.mediatedReady) m_mediation->RewardedLoaded();
        std::vector<VideoResult> results;
        m_ads->ShowRewardAdAd("turboButton", [&results](VideoResult r) { results.push_back(r); });
        ASSERT_EQ(Shown(), c.expected);
        if (c.expected == Source::Mediated) {
            const auto info = test::ScriptedMediation::Info(M::UNIT_REWARDED_VIDEO);
            M::RewardedOpened.Raise(info);
            // The reward comes before the close, and the two together must still give a single
            // Finished.
            M::RewardedRewarded.Raise("turboButton", info);
            M::RewardedClosed.Raise(info);
        } else if (c.expected != Source::None) {
            // For an own advert the reward event alone brings the result; no other event is
            // raised.
            XPromoEvents::SendOnRewardAdRewardedEvent({});
        }
        // With nothing to show the blocker tries for its time and then gives up.
        RunFor(8);
        EXPECT_EQ(results,
                  std::vector<VideoResult>{c.expected == Source::None ? VideoResult::Failed : VideoResult::Finished});
        EXPECT_FALSE(ads::AdSystemBase::IsAdShowing());
        Stop();
    }
}

// In simulation the engine only records its advert, and the mediated one is shown as if it had not been asked.
TEST_F(OwnAdvertTest, InSimulationTheMediatedAdvertStillShows) {
    // The case of an own advert that outbids, which outside simulation would keep the mediated one
    // from showing.
    Start(kCases[2]);
    // Has to follow Start, which replaces the engine's state and would reset the flag.
    m_engine.simulation = true;
    m_mediation->InterstitialLoaded();
    int calls = 0;
    m_ads->TryToShowInterstitial("completeStage", [&calls] { ++calls; }, false);
    // Both lists hold one entry: the engine was asked, and the service still showed its advert.
    EXPECT_EQ(m_engine.shown.size(), 1u);
    EXPECT_EQ(m_mediation->shown, std::vector<std::string>{"completeStage"});
    EXPECT_EQ(calls, 0) << "the simulated advert's end is not the mediated one's";
    const auto info = test::ScriptedMediation::Info(M::UNIT_INTERSTITIAL);
    M::InterstitialOpened.Raise(info);
    M::InterstitialClosed.Raise(info);
    EXPECT_EQ(calls, 1);
    Stop();
}

}  // namespace
