/*
 * Forwards the animator's inverse-kinematics pass to the registered handler, if any.
 */
#include "game/runner/IKDelegate.h"

void IKDelegate::OnAnimatorIK(eng::Animator& animator, int) {
    if (m_IKdelegate) m_IKdelegate(animator);
}
