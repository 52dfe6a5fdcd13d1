/*
 * Advances a playback clock by the step time multiplied by a speed factor, and turns the clock
 * into a frame index and a fraction. Frames newly passed fire their events first, then the racer
 * receives the blended pose. The step runs either from OnStep or from OnLateFrame, depending on
 * m_fixedUpdate. Calls into the racer can change or end the run, so the order of steps around them
 * matters.
 */
#include "kit/ghosts/GhostPlayer.h"

#include "kit/ghosts/GhostManager.h"
#include "platform/scene/Time.h"

#include <algorithm>

namespace kit {

void GhostPlayer::ResetPlayback() {
    m_time = 0;
    // Frame 0 counts as already passed, so its events are not fired; StartRecording writes none
    // into it.
    m_lastFrame = 0;
    m_initialPos = Owner().Position();
    m_doRubberBanding = GhostManager::RubberBandingOnPlay();
}

void GhostPlayer::Rewind(float timeToRewind) { m_time = std::max(0.0f, m_time - timeToRewind); }

void GhostPlayer::CalculateRubberBanding() {
    // Starting again from 1 on each step matters because InternalUpdate multiplies this member in
    // place; otherwise the modifier would build up.
    m_rubberBandSpeedControl = 1;
    if (m_doRubberBanding)
        if (IGhostPlayerInterface* ai = m_aiController.Get()) m_rubberBandSpeedControl = ai->RubberbandingValue();
}

void GhostPlayer::OnStep() {
    if (m_fixedUpdate) InternalUpdate(eng::Time::FixedDelta());
}

void GhostPlayer::OnLateFrame() {
    if (!m_fixedUpdate) InternalUpdate(eng::Time::Delta());
}

void GhostPlayer::InternalUpdate(float deltaTime) {
    IGhostPlayerInterface* ai = m_aiController.Get();
    if (!m_ghostData || !ai || !ai->IsMoving()) return;

    CalculateRubberBanding();
    m_rubberBandSpeedControl *= m_topSpeedModifier;
    m_time += m_rubberBandSpeedControl * deltaTime;

    const std::vector<GhostFrame>& frames = m_ghostData->m_frames;
    const float f = m_time * m_ghostData->m_frameRate;
    // At 0.05 s and 30 frames per second f is 1.5, so the pose lies halfway between frames 1 and
    // 2.
    const int index = int(f);
    // A pose needs a following frame, so 10 frames end at index 9, and a run of none or one ends
    // at once. The cast to int comes before the subtraction, since an unsigned size of 0 would
    // wrap around.
    if (index >= int(frames.size()) - 1) {
        // Cleared before Finish, so a run that the racer starts from within Finish is kept. The
        // frames reference is dead from here on, hence the return.
        m_ghostData.reset();
        ai->Finish();
        return;
    }
    const GhostFrame& a = frames[size_t(index)];
    const GhostFrame& b = frames[size_t(index) + 1];

    const std::vector<GhostMetadata>* metadata = nullptr;
    if (index > m_lastFrame) {
        const GhostFrame* run = frames.data();
        for (int k = m_lastFrame + 1; k <= index; ++k) {
            TriggerEvents(frames[size_t(k)].events, &frames[size_t(k)].metadata);
            // A handler may have ended or replaced the run; its frames are gone then.
            if (!m_ghostData || m_ghostData->m_frames.data() != run) return;
        }
        m_lastFrame = index;
        metadata = &frames[size_t(index)].metadata;
    }

    const float t = std::clamp(f - float(index), 0.0f, 1.0f);
    eng::Vec3 position = a.position + (b.position - a.position) * t;
    eng::Quat rotation = eng::Nlerp(a.rotation, b.rotation, t);
    // With a 3 s blend, the clock at 1.5 s gives s = 0.5. A blend time of 0 skips this branch and
    // its division once the clock is at 0 or more. Just the position is blended; the rotation
    // follows the run from the start.
    if (m_time < m_lerpTime) {
        float s = std::clamp(m_time / m_lerpTime, 0.0f, 1.0f);
        // The racer's offset is added to the blended pose again, so the blend starts from where it stood.
        const eng::Vec3 from = m_initialPos - ai->ReplayOffset();
        position = from + (position - from) * s;
    }
    ai->SetRecordData(position, rotation, metadata);
}

void GhostPlayer::TriggerEvents(int32_t events, const std::vector<GhostMetadata>* metadata) {
    // Bit 31 lies outside the event numbers of the format and is not fired.
    for (int n = 0; n <= 30 && events != 0; ++n) {
        if (!(events & (1 << n))) continue;
        // Looked up again for each event, because the handler of the previous one may have cleared
        // the reference.
        IGhostPlayerInterface* ai = m_aiController.Get();
        if (!ai) return;
        ai->TriggerEvent(n, metadata);
    }
}

}  // namespace kit
