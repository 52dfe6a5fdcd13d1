#pragma once

#include "core/singletons/MonoSingleton.h"
#include "kit/utils/ListExtensions.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace kit {

/// Shows the no-ads offer while the settings ask for it and the player does not own it yet; it keeps
/// listening to the market while hidden, so a later catalogue or purchase sets it right.
class NoAdsButton : public eng::Component {
public:
    void ConfigButton();
    /// Bound to the button: buys no-ads, or says there is no connection.
    void OnNoAdsPurchasePress();

protected:
    void OnCreate() override;
    void OnFirstFrame() override { ConfigButton(); }
    void OnDestroy() override;
};

/// Plays the automatic button sound when a press lands on a selectable control that is not tagged otherwise.
class AudioAutoButton : public eng::Component {
public:
    static constexpr const char* DONT_TRIGGER_AUTO_SOUND_TAG = "DontTriggerAutoButtonSound";

protected:
    void OnLateFrame() override;
};

/// A UI element that follows a world object on its canvas.
class UIFollowWorldSpaceObject : public eng::Component {
public:
    eng::Ref<eng::Object> m_followTarget;
    eng::Ref<eng::Canvas> m_canvas;
    bool m_follow = true;
    eng::Vec2 m_offset{0};

    void SetCanvas(eng::Canvas& canvas) { m_canvas = canvas; }
    void SetTarget(eng::Object& target) { m_followTarget = target; }

protected:
    void OnFirstFrame() override;
    void OnFrame() override { Follow(); }

private:
    void Follow();
};

/// The frames per second, averaged over the last thirty frames.
class FrameCounterWidget : public eng::Component {
public:
    double Average() const;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    int64_t m_lastTime = 0;
    std::deque<float> m_fps;
};

/// Stops the game's time while it exists and gives back the scale it found.
class TimeStopper : public eng::Component {
protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    float m_timeScale = 1;
};

/// Hides the system pointer while it exists.
class HideCursor : public eng::Component {
protected:
    void OnFrame() override;
};

/// Passes named events of animations on to handlers on other objects.
class EventPropagator : public eng::Component {
public:
    using StringEvent = eng::Event<const std::string&>;
    StringEvent m_event;
    void PropagateEvent(const std::string& eventName) { m_event.Raise(eventName); }
};

/// Puts its object back where it started once it has strayed far enough.
class ResetPosition : public eng::Component {
public:
    float distanceToReset = 5;
    eng::Vec3 startPosition{0};

protected:
    void OnFirstFrame() override { startPosition = Owner().Position(); }
    void OnFrame() override;
};

/// The publisher's banner: opens the settings' publishing link.
class PublishButton : public eng::Component {
public:
    /// The image host of the banners; a setting of the build.
    static inline std::string s_imageHost = "https://images.content.test/";

    eng::Ref<eng::Image> m_banner;
    std::string m_url;

    void OnPublishPressed();

protected:
    void OnFirstFrame() override;
};

/// Counts one more offered rewarded advert when it starts and, when asked, whenever it is switched on.
class RewardAdOfferedTrigger : public eng::Component {
public:
    bool m_triggerOnStart = true;
    bool m_triggerWhenEnabled = false;

protected:
    void OnFirstFrame() override;
    void OnEnable() override;

private:
    bool m_started = false;
};

/// A retry timer whose waits grow: 5, 15, 35, 60, 60 ... seconds.
class ExponentialRetry {
public:
    static constexpr float m_sequence[] = {5, 15, 35, 60};

    ExponentialRetry(std::function<void()> callback, int maxPow)
        : m_triggerCallback(std::move(callback)), m_maxPow(maxPow) {}
    void StartRetryTimer();
    /// Counts the timer down; calls back once when it runs out.
    void Update(float time);
    void ResetPow() { m_retryPow = 0; }
    float Remaining() const { return m_retryTimer; }

private:
    std::function<void()> m_triggerCallback;
    int m_maxPow = 0;
    float m_retryTimer = 0;
    float m_retryPow = 0;
};

/// Display names for computer players, from two built-in tables walked in a shuffled order.
class RandomAINameManager {
public:
    static void ShuffleList(int newSeed);
    static std::string GetRandomName();
    /// Latin letters only.
    static std::string GetRandomNameRestricted();
    static size_t NameCount();
    static size_t RestrictedNameCount();
};

int AccessorGetIndex(const std::string& key, const std::string& subKey, bool buckets, int defaultValue);
void AccessorSetIndex(const std::string& key, const std::string& subKey, bool buckets, int value);

/// A list with a saved position, looping over the whole list or over its last entries. A game derives its
/// own singleton U from it and names where the position is kept.
template <class T, class U>
class Accessor : public core::MonoSingleton<U> {
public:
    std::vector<T> m_list;
    bool m_clamp = false;
    bool m_loop = true;
    int m_loopLastX = -1;  ///< -1 loops over the whole list, a positive count over that many last entries
    std::string m_saveKey, m_saveSubKey;
    bool m_useBuckets = false;

    void SetList(std::vector<T> list) { m_list = std::move(list); }
    void Add(const T& item) { m_list.push_back(item); }
    void Add(const std::vector<T>& items) { m_list.insert(m_list.end(), items.begin(), items.end()); }
    /// Removes the first entry equal to the item.
    void Remove(const T& item) {
        if (auto it = std::find(m_list.begin(), m_list.end(), item); it != m_list.end()) m_list.erase(it);
    }
    /// Removes each of the items once.
    void Remove(const std::vector<T>& items) {
        for (const T& item : items) Remove(item);
    }
    T GetRandom() const { return ListExtensions::GetRandom(m_list); }
    const std::vector<T>& GetList() const { return m_list; }

    /// The entry at an index, looped or clamped; the default value for an empty list or an index that
    /// stays outside it.
    T Get(int index) const {
        const int n = int(m_list.size());
        if (n == 0) return T();
        if (m_loop) {
            if (m_loopLastX <= 0)
                index = ((index % n) + n) % n;
            else
                while (index >= n) index -= m_loopLastX;
            index = std::max(index, 0);
        } else if (m_clamp && index > n - 1) {
            index = n - 1;
        }
        if (index < 0 || index >= n) return T();
        return m_list[size_t(index)];
    }
    int GetIndex(int defaultValue) const {
        return AccessorGetIndex(m_saveKey, m_saveSubKey, m_useBuckets, defaultValue);
    }
    void SetIndex(int value) { AccessorSetIndex(m_saveKey, m_saveSubKey, m_useBuckets, value); }
    void IncrementIndex(int increment) { SetIndex(GetIndex(0) + increment); }
    T GetCurrent() const { return Get(GetIndex(0)); }

protected:
    void Init() override {
        m_saveKey = SetIndexSaveKey();
        m_saveSubKey = SetIndexSaveSubKey();
        m_useBuckets = UseBuckets();
    }
    /// Where the position is kept: a key, an optional sub-key, and whether in the kit's save buckets or
    /// in the preferences.
    virtual std::string SetIndexSaveKey() const { return {}; }
    virtual std::string SetIndexSaveSubKey() const { return {}; }
    virtual bool UseBuckets() const { return false; }
};

/// The level chunk of the older kit: where the next chunk starts.
class Chunk : public eng::Component {
public:
    eng::Vec3 m_endPoint{0};
    eng::Vec3 m_endPointForward{0, 0, 1};
    eng::Vec3 m_helperLinesOffset{0};
    bool m_drawGizmos = true;

    eng::Vec3 EndPoint() const { return Owner().Rotation() * m_endPoint; }
    eng::Vec3 EndPointForward() const { return Owner().Rotation() * m_endPointForward; }
    void SetEndPoint(eng::Vec3 endPoint) { m_endPoint = endPoint; }
    void HandleCleanChunks() { eng::Object::Destroy(Owner()); }
};

class ScenarioManager : public core::MonoSingleton<ScenarioManager> {
protected:
    void Init() override {}
};

// Types that carry no behaviour of their own.
class SharedSystems {};
class AutomatedLightingHelper : public eng::Component {};
class WaterCulling : public eng::Component {};
class CrashlyticsTester : public eng::Component {};
/// Removes itself when it starts.
class DesktopApp : public eng::Component {
protected:
    void OnFirstFrame() override { Destroy(); }
};
class NavMeshAgentDebug : public eng::Component {
public:
    eng::Color m_pathColor{1, 0, 0, 1};
    eng::Color m_targetColor{0, 1, 0, 0.5f};
    bool m_showEndPos = true;
};

}  // namespace kit
