#include "xpromo/XPromoDisplayDriverEvents.h"

namespace xpromo {

void XPromoDisplayDriverEvents::SendSkipButtonPressedEvent() { OnSkipButtonPressedEvent.Raise(); }
void XPromoDisplayDriverEvents::SendDurationTimerEndedEvent() { OnDurationTimerEndedEvent.Raise(); }
void XPromoDisplayDriverEvents::SendExitButtonPressedEvent() { OnExitButtonPressedEvent.Raise(); }
void XPromoDisplayDriverEvents::SendOnAudioButtonClickedEvent(bool status) { OnAudioButtonClickedEvent.Raise(status); }
void XPromoDisplayDriverEvents::SendOnDestroyedWebViewURLEvent() { OnDestroyedWebViewURLEvent.Raise(); }

}  // namespace xpromo
