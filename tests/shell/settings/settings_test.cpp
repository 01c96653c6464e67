/*
 * Checks how settings and game variables are read from compact text. The settings tests parse
 * application XML or give the test app a table, then ask ALSettings for values; the variable tests
 * fill GameConfig through addVariables and read the outcome back through replaceText. Each test
 * makes its own TestApp before it uses these static interfaces.
 */
#include "shell/settings/al_settings.hpp"
#include "shell/settings/game_config.hpp"
#include "support/test_app.hpp"

#include <gtest/gtest.h>

namespace shell {
namespace {

TEST(Settings, AreReadByLocalNamesWithTheirValuesIntact) {
  test::TestApp app;
  ALSettings::loadXML(
      rt::Xml::parse(R"(<application xmlns="urn:app" xmlns:aaa="urn:a"><id>one</id><description>
      <text xml:lang="dev">first</text><text aaa:lang="dev">XMLNS aaa:b</text><text xml:lang="zbq"/>
    </description></application>)"));
  EXPECT_EQ(ALSettings::applicationId(), "one");
  // Both "dev" elements match, though their lang attributes stand in different namespaces, and the
  // later one supplies the value.
  EXPECT_EQ(ALSettings::getSetting("dev"), "XMLNS aaa:b");
  EXPECT_EQ(ALSettings::getSetting("zbq"), "");
  EXPECT_FALSE(ALSettings::has("ctx"));
}

TEST(Settings, TheFirstItemOfANameDecides) {
  // A value ends at the second comma, so "a,1,2" gives "1". The bare "b" comes before "b,3" and
  // hides it, and " c" keeps its space, so "c" is not found.
  test::TestApp app({.settings = {{"eml", "a,1,2;b;b,3; c,4;d,"}}});
  EXPECT_EQ(ALSettings::getSubSetting("eml", "a"), "1");
  EXPECT_EQ(ALSettings::getSubSetting("eml", "d"), "");
  for (const auto* name : {"b", "c", "A"})
    EXPECT_EQ(ALSettings::getSubSetting("eml", name), std::nullopt) << name;
  EXPECT_EQ(ALSettings::getSubSetting("goo", "a"), std::nullopt);
}

TEST(Variables, ABarTakesTheSemicolonsPlace) {
  test::TestApp app;
  GameConfig::addVariables("a,1;b,2;a,3;c");
  EXPECT_EQ(GameConfig::replaceText("{a} {b} {c}"), "3 2 null");
  // With a bar present the semicolon is plain text, so a becomes "x;y", and the bare b replaces
  // the earlier 2 with null.
  GameConfig::addVariables("a,x;y|b");
  EXPECT_EQ(GameConfig::replaceText("{a} {b}"), "x;y null");
}

TEST(Variables, ReplacementEndsOnEveryText) {
  test::TestApp app;
  // Replaced text is searched again: {who} becomes {name}! and then Ada!. {self} would only grow,
  // so it comes back untouched.
  GameConfig::addVariables("who,{name}!|name,Ada|self,{self}{self}");
  for (const auto& [text, expected] : std::map<std::string, std::string>{{"Hi {who}", "Hi Ada!"},
                                                                         {"} {name}", "} Ada"},
                                                                         {"{name", "{name"},
                                                                         {"a {self}", "a {self}"},
                                                                         {"", ""}})
    EXPECT_EQ(GameConfig::replaceText(text), expected);
  // A thousand replacements are made, and a text that needs more is left as it was.
  const auto names = [](int count) { return rt::join(std::vector<std::string>(count, "{name}"), ""); };
  EXPECT_EQ(GameConfig::replaceText(names(1000)), rt::join(std::vector<std::string>(1000, "Ada"), ""));
  EXPECT_EQ(GameConfig::replaceText(names(1001)), names(1001));
}

} // namespace

} // namespace shell
