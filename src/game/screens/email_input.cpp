/*
 * Lets the player type an address, tests its form and talks to a web service in up to two steps.
 * The first request asks about the address, and only the reply that it is not listed leads to the
 * second, which adds it. Messages to the player appear in the text field itself. `finish` records
 * the outcome in the saved game and locks the field, while a failed request leaves the screen as
 * it was.
 */
#include "game/screens/email_input.hpp"

#include "game/flow/event_manager.hpp"
#include "game/flow/game_manager.hpp"
#include "game/flow/save_data.hpp"
#include "game/promotion/ad_korvo.hpp"
#include "runtime/core/descriptor.hpp"
#include "runtime/display/stage.hpp"
#include "runtime/io/http.hpp"
#include "runtime/platform/application.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace game {
namespace {

constexpr std::string_view PROMPT = "Enter your email";
constexpr std::string_view INCORRECT = "Sorry! Incorrect email address, try again.";
constexpr std::string_view ADDED = "Thanks! Your email address has been added!";
constexpr std::string_view ALREADY_ADDED = "This email address had already been added.";

constexpr std::string_view FIELD_BACKGROUND = "text_field_background";
constexpr std::string_view GO_BUTTON = "go_btn";
constexpr double FIELD_TEXT_SIZE = 30;
constexpr rt::Point FIELD_OFFSET{10, 8};
constexpr double FIELD_EXTRA_HEIGHT = 10;
constexpr const char* LIST_LANGUAGE = "pl";
/// The service's reply when it has no such address, or did not add it.
constexpr std::string_view NOT_LISTED = "0";

bool isLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isWordCharacter(char c) {
  return isLetter(c) || (c >= '0' && c <= '9') || c == '_';
}

// Characters beyond these, such as a plus sign, make the address invalid.
bool isAddressPart(std::string_view text) {
  return !text.empty() &&
         std::ranges::all_of(text, [](char c) { return isWordCharacter(c) || c == '.' || c == '-'; });
}

void openSocialPage() {
  if (const std::string page = rt::descriptor().service("socialPage"); !page.empty())
    rt::application().openLink(page);
}

} // namespace

rt::Ref<EmailInput> EmailInput::instance() {
  // A destroyed screen may still be held here, so it is told apart from a usable one and replaced.
  auto& current = rt::single<rt::Ref<EmailInput>>();
  if (!current || current->isDestroyed())
    current = rt::make<EmailInput>();
  return current;
}

bool EmailInput::isValidAddress(std::string_view address) {
  const std::size_t at = address.find('@');
  if (at == std::string_view::npos)
    return false;
  const std::string_view domain = address.substr(at + 1);
  // The search starts at index 2, so a dot needs at least two characters before it: the domain
  // `ab.pl` passes and `a.pl` does not.
  const std::size_t dot = domain.find('.', 2);
  // The order matters: `isAddressPart` refuses an empty domain before `front()` reads it, and a
  // dot at index 2 or later proves that there are at least three characters before the last two
  // are read. A second @ is refused too, since it would lie in the domain.
  return isAddressPart(address.substr(0, at)) && isAddressPart(domain) && isWordCharacter(domain.front()) &&
         dot != std::string_view::npos && isLetter(domain[domain.size() - 2]) && isLetter(domain.back());
}

// Replaces the whole list, and has an effect only if it comes before `subscribe` collects its
// fields.
void EmailInput::describeDevice(const Device& device) {
  _deviceFields = {{"os_name", device.osName},
                   {"os_version", device.osVersion},
                   {"device_name", device.brand + ' ' + device.model},
                   {"device_producer", device.maker}};
}

void EmailInput::setUp() {
  createScene(loadLayout("newsletter"));
  makeField();
  listen(bus(), CustomEvents::BUTTON_CLICKED, &EmailInput::onButtonClicked);
  listen(bus(), CustomEvents::GAME_PAUSING, &EmailInput::destroy);
  AdKorvo::instance().init({"Google"});
}

void EmailInput::makeField() {
  const rt::Rect box = part(FIELD_BACKGROUND).bounds();
  _field = rt::make<rt::TextField>(PROMPT, rt::TextFormat{.font = face::TEKTON_BOLD_CONDENSED,
                                                          .size = FIELD_TEXT_SIZE,
                                                          .bold = true,
                                                          .align = rt::Align::Center});
  // For a box of 300 by 40 at (100, 200) the field starts at (110, 208) and measures 290 by 50, so
  // it ends level with the box on the right and 18 below it.
  _field->setPosition(box.topLeft() + FIELD_OFFSET);
  _field->setSize(box.width - FIELD_OFFSET.x, box.height + FIELD_EXTRA_HEIGHT);
  _field->setEditable(true);
  _field->setMultiline(false);

  // The field lies above the whole stage, so it has to come and go with the screen. Its own listener does
  // that, because this screen's have ended by the time that its `destroy()` removes it.
  _field->listen(this, rt::Event::ADDED_TO_STAGE, [this] { rt::mainStage().addNativeView(_field); });
  _field->listen(this, rt::Event::REMOVED_FROM_STAGE, [this] { _field->removeFromParent(); });

  listen(_field, rt::Event::FOCUS_IN, [this] {
    // Only the screen's own texts are cleared; a typed address stays and can be corrected.
    if (_field->text() == PROMPT || _field->text() == INCORRECT)
      _field->setText("");
  });
  listen(_field, rt::Event::FOCUS_OUT, [this] {
    if (_field->text().empty())
      _field->setText(PROMPT);
  });
}

void EmailInput::onButtonClicked(const CustomEvents& event) {
  const std::string name = event.buttonName();
  // The untouched prompt contains no @, so sending it counts as an incorrect address.
  if (name == GO_BUTTON && isValidAddress(_field->text()))
    check(_field->text());
  else if (name == GO_BUTTON)
    _field->setText(INCORRECT);
  else if (name == "follow_us_btn" || name == "face_btn")
    openSocialPage();
  else if (name == "newsLetterOnMenu")
    destroy();
}

void EmailInput::check(const std::string& address) {
  // The callback holds a copy of the address, because the reply comes after this call has
  // returned.
  post("/api/email/check", {{"email", address}, {"lang", LIST_LANGUAGE}},
       [this, address](const std::string& reply) {
         if (reply == NOT_LISTED)
           subscribe(address);
         else
           finish(reply == "OK" ? ADDED : ALREADY_ADDED);
       });
}

void EmailInput::subscribe(const std::string& address) {
  const rt::Size screen = rt::mainStage().windowSize();
  rt::Fields fields{{"email", address},
                    {"confirmation", "0"},
                    {"lang", LIST_LANGUAGE},
                    {"app_name", std::string(SaveData::gameName)},
                    {"device_resolution", fmt::format("{:.0f}x{:.0f}", screen.width, screen.height)}};
  fields.insert(fields.end(), _deviceFields.begin(), _deviceFields.end());
  post("/api/email/add", fields, [this](const std::string& reply) {
    // If the address was not added, the field stays editable and the button can be tapped again.
    if (reply != NOT_LISTED)
      finish(reply == "OK" ? ADDED : ALREADY_ADDED);
  });
}

void EmailInput::post(std::string_view path, const rt::Fields& fields,
                      std::function<void(const std::string&)> onReply) {
  const std::string url = rt::joinUrl(rt::descriptor().service("newsletter"), path);
  // One request at a time: another tap on the button gives up the one still running.
  _request.cancel();
  _request = rt::fetch(this, rt::HttpRequest::postForm(url, fields),
                       [onReply = std::move(onReply)](const rt::Result<rt::HttpResponse>& response) {
                         if (response)
                           onReply(response->body);
                       });
}

void EmailInput::finish(std::string_view message) {
  // An address that was already on the list ends here too and clears the flag as well.
  gameInfo().showEmailScreen = false;
  GameManager::instance().save();
  _field->setText(message);
  // From here on the field is a plain line of text, and with the button gone no further request
  // can start.
  _field->setEditable(false);
  part(FIELD_BACKGROUND).setVisible(false);
  part(GO_BUTTON).setVisible(false);
}

} // namespace game
