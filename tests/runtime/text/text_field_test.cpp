#include "runtime/display/fonts.hpp"
#include "runtime/display/text_field.hpp"
#include "runtime/io/disk.hpp"
#include "runtime/io/file.hpp"
#include "runtime/render/snapshot.hpp"
#include "support/test_app.hpp"

#include <gmock/gmock.h>

namespace {

using rt::KeyEvent;
using rt::TextField;
using rt::TextFormat;
using testing::HasSubstr;

// WHITE also serves as the mask in `inkOf` that drops the bits above the 24 colour bits.
constexpr rt::Color WHITE = 0xFFFFFF, RED = 0xFF0000;

class Text : public testing::Test {
protected:
  /// The box round the pixels of exactly that colour.
  rt::Rect inkOf(rt::Color color) const {
    // One snapshot serves the whole scan. The comparison is exact, so a pixel blended with its
    // background does not count, and the tests allow a unit or two of tolerance. If nothing
    // matches, the default rectangle is returned.
    const auto picture = rt::snapshot(stage);
    rt::Rect ink;
    for (double y = 0; y < picture->height(); ++y)
      for (double x = 0; x < picture->width(); ++x)
        if ((picture->pixelAt({x, y}) & WHITE) == color)
          ink = ink.united({x, y, 1, 1});
    return ink;
  }

  // The field never joins the stage, so this measures text alone. The result leaves out the
  // gutters, which add 4 to the width of an auto-sized box.
  static double widthOf(std::string_view text, const TextFormat& format) {
    return rt::make<TextField>(text, format)->textWidth();
  }

  rt::Ref<TextField> focusedEntry(std::string_view text) {
    const auto entry =
        stage.add<TextField>(text, TextFormat{.font = "_typewriter", .size = 20, .color = WHITE});
    // 124 is 2 + 10 * 12 + 2, so exactly ten typewriter letters fit. The tap at x 120 gives the
    // field focus and puts the caret behind the text, on which the tests that type at once rely.
    entry->setSize(124, 30);
    entry->setEditable(true);
    app.tap({120, 10});
    return entry;
  }

  // Must stay declared before `stage`, which is initialised from it.
  test::TestApp app{{.frame = {240, 120}}};
  rt::Stage& stage = app.stage();
};

TEST_F(Text, EveryFaceHasTheSameLineWithItsCapitalsInTheMiddle) {
  for (const char* face :
       {"_sans", "_Call421", "_AldineRm", "_TimesBd", "_TektonProBold", "_TektonProBoldCond"}) {
    // Size 50 gives a line of 60, so the middle of the capitals is expected at the gutter plus
    // half a line: 2 + 30 = 32. The field is destroyed after each face, or its ink would mix with
    // that of the next.
    const auto field = stage.add<TextField>("HE", TextFormat{face, 50, WHITE});
    EXPECT_DOUBLE_EQ(field->textHeight(), 60) << face;
    EXPECT_NEAR(inkOf(WHITE).center().y, 2 + 30, 1.5) << face;
    field->destroy();
  }
  EXPECT_THAT(app.outbox().errors, testing::IsEmpty());
}

TEST_F(Text, WrapsAlignsAndIsCutOffAtItsBox) {
  const auto field = stage.add<TextField>(
      "HHH HHH HHH", TextFormat{.size = 20, .color = WHITE, .align = rt::Align::Right, .leading = 5});
  // Without wrapping, the line is wider than 60, so its ink must end at the edge of the box.
  field->setSize(60, 200);
  EXPECT_LE(inkOf(WHITE).right(), 60);

  field->setWidth(120);
  field->setWordWrap(true);
  field->setAutoSize(TextField::AutoSize::Left);
  // Two lines of 24, the leading of 5 once between them, and both gutters make 57. The height of
  // 200 set earlier gives way to the automatic one.
  EXPECT_EQ(field->bounds(), (rt::Rect{0, 0, 120, 24 + 5 + 24 + 4}));

  field->setText("H");
  const rt::Rect small = inkOf(WHITE);
  EXPECT_NEAR(small.right(), 116, 2);
  // The window grows to three times 240 by 120, so the ink must start three times as far right.
  // The tolerance of 3 is one unit of the old scale.
  stage.setWindowSize({720, 360});
  EXPECT_NEAR(inkOf(WHITE).x, 3 * small.x, 3);
}

TEST_F(Text, AnAutoSizedBoxKeepsTheChosenSideInPlace) {
  using enum TextField::AutoSize;
  // `share` is the part of the width that lies left of the fixed point. The expected values imply
  // an initial box from 0 to 100: Left holds 0, Center holds 50 and Right holds 100, so a box that
  // grows to 180 under Right would move to x -80.
  for (const auto& [mode, share] : {std::pair{Left, 0.0}, {Center, 0.5}, {Right, 1.0}}) {
    const auto field = rt::make<TextField>("short");
    field->setAutoSize(mode);
    field->setText("a good deal longer than it was");
    EXPECT_NEAR(field->width(), field->textWidth() + 4, 1e-9);
    EXPECT_NEAR(field->x() + field->width() * share, 100 * share, 1e-9);
  }
}

TEST_F(Text, RangesKeepTheirFormatAndALongLogScrollsToItsEnd) {
  const auto log = stage.add<TextField>("H\nH", TextFormat{.size = 20, .color = WHITE});
  // The range starts at the line break and its end, 99, lies far beyond the three characters, so
  // it reaches just to the end of the text. The text appended afterwards does not inherit it: the
  // third line is 24 high again. Nor does the larger line break raise the first line.
  log->setFormat({.size = 40, .color = RED}, 1, 99);
  log->appendText("\nH");
  EXPECT_DOUBLE_EQ(log->textHeight(), 24 + 48 + 24);
  EXPECT_NEAR(inkOf(RED).center().y, 2 + 24 + 24, 1.5);

  // 28 is one line of 24 and the gutters, so after scrolling the last line alone is in view. Its
  // "H" is character 4 of "H\nH\nH", and its middle lies at 2 + 12 = 14.
  log->setHeight(28);
  log->scrollToEnd();
  log->setFormat({.size = 20, .color = 0x00FF00}, 4, 5);
  EXPECT_NEAR(inkOf(0x00FF00).center().y, 14, 1.5);
}

TEST_F(Text, AnUnknownFaceIsReportedOnceAndARegisteredOneIsUsed) {
  // An unknown face measures like the default one, in bold as well. The name is used twice here,
  // yet the outbox must hold a single error.
  EXPECT_EQ(widthOf("Pearl", {.font = "Nowhere"}), widthOf("Pearl", {}));
  EXPECT_EQ(widthOf("Pearl", {.font = "Nowhere", .bold = true}), widthOf("Pearl", {.bold = true}));
  EXPECT_GT(widthOf("Pearl", {.bold = true}), widthOf("Pearl", {}));
  EXPECT_THAT(app.outbox().errors, testing::ElementsAre(HasSubstr("Nowhere")));

  const std::string family =
      rt::registerFont(rt::File(rt::Folder::Package, "fonts/texgyrecursor-regular.otf").read());
  // "i" is narrow in most faces, so five of them at 12 each show that the registered typewriter
  // face is really used and not the default.
  EXPECT_NEAR(widthOf("iiiii", {.font = family, .size = 20}), 5 * 12, 0.01);
  EXPECT_THROW(rt::registerFont("no font"), rt::Error);
}

TEST_F(Text, EachRegisteredFaceStaysUsableAfterLaterOnes) {
  const auto fontFile = [](const std::string& name) {
    return rt::File(rt::Folder::Package, "fonts/" + name).read();
  };
  // Three faces are registered in turn while a field already uses the first. Both measuring more
  // letters in it and mixing it with the second face must still work after the third.
  const TextFormat typewriter{.font = rt::registerFont(fontFile("texgyrecursor-regular.otf")), .size = 20};
  const auto earlier = rt::make<TextField>("iiiii", typewriter);
  const TextFormat sans{.font = rt::registerFont(fontFile("texgyreheros-regular.otf")), .size = 20};
  rt::registerFont(fontFile("texgyrepagella-italic.otf"));

  EXPECT_NEAR(earlier->textWidth(), 5 * 12, 0.01);
  earlier->appendText("iiiii");
  EXPECT_NEAR(earlier->textWidth(), 10 * 12, 0.01);
  const double narrow = widthOf("iiiii", sans);
  EXPECT_LT(narrow, 5 * 6);
  // Characters 5 to 9 change face, so the width is five typewriter letters (60) plus the five
  // narrow ones.
  earlier->setFormat(sans, 5, 10);
  EXPECT_NEAR(earlier->textWidth(), 5 * 12 + narrow, 0.5);
  EXPECT_THAT(app.outbox().errors, testing::IsEmpty());
}

TEST_F(Text, AWordTooLongForItsLineFillsEachLineAndOnlySoMuchTextIsLaidOut) {
  const TextFormat typewriter{.font = "_typewriter", .size = 20, .color = WHITE};
  constexpr double LETTER = 12;
  constexpr int PER_LINE = 10;
  const auto wrapped = [&](const std::string& text) {
    const auto field = stage.add<TextField>(text, typewriter);
    field->setWordWrap(true);
    // The height is far greater than the text needs, so no line is scrolled away.
    field->setSize(2 + PER_LINE * LETTER + 2, 100'000);
    return field;
  };
  // What a reader finds at the start of each line: the caret put there, and a mark typed at it.
  const auto lines = [&](const std::string& text) {
    const auto whole = wrapped(text);
    const int count = static_cast<int>(whole->textHeight() / 24);
    whole->destroy();
    std::vector<std::size_t> starts;
    for (int line = 0; line < count; ++line) {
      const auto field = wrapped(text);
      field->setEditable(true);
      field->setY(60 - 2 - 24 * line - 12);
      app.tap({4, 60});
      app.type("|");
      // The index of the mark is the index at which the line starts. Each line gets a fresh field
      // because the mark changes the text and could change its wrapping.
      starts.push_back(field->text().find('|'));
      field->destroy();
    }
    // Closes the last line, so that each line is the text between two neighbouring starts.
    starts.push_back(text.size());
    std::vector<std::string> shown;
    for (std::size_t line = 0; line + 1 < starts.size(); ++line)
      shown.push_back(text.substr(starts[line], starts[line + 1] - starts[line]));
    return shown;
  };
  std::string letters;
  while (letters.size() < 200)
    letters += "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  for (const std::string& text : {std::string(95, 'W'), letters, "ab " + letters, letters + " ab"}) {
    const auto shown = lines(text);
    EXPECT_EQ(rt::join(shown, ""), text) << "no letter is lost, doubled or moved";
    // The last line is left out, as it holds whatever remains.
    for (std::size_t line = 0; line + 1 < shown.size(); ++line) {
      // A short word before a long one keeps its line to itself.
      if (shown[line] != "ab ") {
        EXPECT_GE(rt::trim(shown[line]).size(), PER_LINE - 1) << text << " line " << line;
      }
    }
  }

  std::string words;
  while (words.size() < 100'000)
    words += "Brinmoor ";
  // The text is 11,112 words of nine characters with the space, one to a line. Half of it gives
  // the same height, so layout stops at some limit that half already reaches, while `text` still
  // returns the whole string. The long unbroken word must meet such a limit too.
  const auto whole = wrapped(words);
  EXPECT_EQ(whole->text(), words);
  EXPECT_GT(whole->textHeight(), 24 * 100);
  EXPECT_EQ(whole->textHeight(), wrapped(words.substr(0, words.size() / 2))->textHeight());
  EXPECT_EQ(wrapped(std::string(30'000, 'W'))->textHeight(), wrapped(std::string(15'000, 'W'))->textHeight());
}

TEST_F(Text, BrokenTextAndAbsurdFormatsAreHarmless) {
  // The explicit length of 12 bytes keeps the zero byte and what follows it. Around the one whole
  // "é" stand stray and cut-off UTF-8 bytes.
  const std::string broken("a\xFF\xC3 \0é\xE2\x82\r\n\x80", 12);
  const auto entry = focusedEntry(broken);
  entry->setFormat({.size = 1e12, .letterSpacing = std::nan("")}, 6, 7);
  entry->setFormat({.size = -3, .underline = true}, 0, 1);
  EXPECT_EQ(entry->text(), broken);
  stage.pressKey(KeyEvent::END);
  // A press removes at least one byte, so twelve presses suffice, and any left over must do
  // nothing to the empty text. The snapshot draws each intermediate state.
  for (std::size_t i = 0; i < broken.size(); ++i) {
    stage.pressKey(KeyEvent::BACKSPACE);
    rt::snapshot(stage);
  }
  EXPECT_EQ(entry->text(), "");
}

TEST_F(Text, IsEditedByCharactersWithinItsLimit) {
  const auto entry = focusedEntry("aé");
  int changes = 0;
  entry->listen(entry, rt::Event::CHANGE, [&] { ++changes; });
  entry->setMaxChars(5);
  // The caret now stands before "é". Of the typed text the line break is dropped, as the field has
  // one line, and "ñ€x" fills the limit of 5 characters, which are 9 bytes. "full" then finds no
  // room.
  stage.pressKey(KeyEvent::LEFT);
  app.type("ñ\n€xyz");
  app.type("full");
  EXPECT_EQ(entry->text(), "añ€xé");

  // The first DELETE removes "é", the second finds nothing behind the caret, and BACKSPACE after
  // HOME finds nothing before it. The last BACKSPACE removes "ñ". With the first typing that makes
  // three changes: a typed string counts once, and a key without effect does not count.
  for (const auto key : {KeyEvent::DELETE, KeyEvent::DELETE, KeyEvent::HOME, KeyEvent::BACKSPACE,
                         KeyEvent::RIGHT, KeyEvent::RIGHT, KeyEvent::BACKSPACE})
    stage.pressKey(key);
  EXPECT_EQ(entry->text(), "a€x");
  EXPECT_EQ(changes, 3);

  entry->setMultiline(true);
  stage.pressKey(KeyEvent::ENTER);
  EXPECT_EQ(entry->text(), "a\n€x");
  entry->setMultiline(false);
  // In a single line ENTER adds no break but gives up the focus, after which no timer may keep
  // running.
  stage.pressKey(KeyEvent::ENTER);
  EXPECT_EQ(stage.focus(), nullptr);
  EXPECT_EQ(app.stats().timers, 0);
}

TEST_F(Text, TypingReplacesWhatWasDraggedOverAndKeepsTheCaretInView) {
  const auto entry = focusedEntry("0123456789");
  entry->setSelectable(true);
  // The drag runs backwards, from the gap before "7" to the gap before "2", so "23456" is
  // replaced.
  app.press({2 + 12 * 7, 10});
  app.move({2 + 12 * 2, 10});
  app.release({2 + 12 * 2, 10});
  app.type("-");
  EXPECT_EQ(entry->text(), "01-789");

  // The 16 letters need 192 units and 120 are in view, so the field has scrolled by 72, or six
  // letters. A tap at its left edge therefore lands before "a", not before "0".
  stage.pressKey(KeyEvent::END);
  app.type("abcdefghij");
  app.tap({2, 10});
  app.type("|");
  EXPECT_EQ(entry->text(), "01-789|abcdefghij");
}

TEST(TextWithoutFonts, EndsTheRunNamingWhatIsMissing) {
  const test::TempDir package;
  const auto faces = package.path() / "fonts/faces.xml";
  const auto face = package.path() / "fonts/a.ttf";
  // Each step's complaint, and what is written for the next.
  const std::vector<std::tuple<std::string, std::filesystem::path, std::string>> steps{
      {faces.string() + " cannot be read", faces, R"(<faces><face name="_sans" file="a.ttf"/></faces>)"},
      {face.string() + " is missing", face, "<html>"},
      {face.string() + " in the package is damaged", {}, ""}};
  for (const auto& [complaint, next, content] : steps) {
    // Each step starts an app on the same directory, which holds one file more than in the step
    // before: first no list of faces, then a list without its font, then a font that is none.
    // Measuring the text is what calls for the face.
    test::TestApp app({.packageDir = package.path()});
    // Not even a handler's boundary stops it.
    EXPECT_THAT([&] { app.run([&] { app.stage().add<TextField>("lost")->textWidth(); }); },
                testing::ThrowsMessage<rt::FatalError>(HasSubstr(complaint)));
    if (!next.empty())
      rt::writeFileAtomically(next, content);
  }
}

} // namespace
