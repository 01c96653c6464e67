/*
 * Starts the extension, forwards its status events to the current dispatcher, and narrows loosely
 * typed answers to text or a whole number.
 */
#include "shell/ads/mediation/ravlin.hpp"

#include "shell/ads/mediation/ravlin_event.hpp"

namespace shell {

Ravlin::Ravlin() {
  call("initialize");
  _sdk.onEveryStatus(*this, bound(&Ravlin::handleStatusEvent));
}

Ravlin::Text Ravlin::textOnly(const rt::Value& answer) {
  return answer.isText() ? Text(answer.toText()) : std::nullopt;
}

int Ravlin::wholeNumberOnly(const rt::Value& answer) {
  // The answer must equal its own integer form, so 2.5 gives 0.
  return answer == rt::Value(answer.toInt()) ? answer.toInt() : 0;
}

void Ravlin::handleStatusEvent(const rt::StatusEvent& event) {
  if (_eventDispatcher)
    _eventDispatcher->dispatch(RavlinEvent(event.code, event.level));
}

} // namespace shell
