#pragma once

#include "runtime/display/text_field.hpp"
#include "runtime/platform/web/web_page.hpp"

#include <litehtml/litehtml.h>

#include <array>
#include <deque>

namespace rt {

/// Answers litehtml's questions about a source, and draws nothing. Its text widths are only estimates, so
/// that it needs no fonts and can be used in a rehearsal.
class LayoutContainer : public litehtml::document_container {
public:
  /// All that a page's text is shown in.
  inline static const std::array<std::string, 3> FACES{"_sans", "_serif", "_typewriter"};

  LayoutContainer(const WebSource& source, Size viewport, WebPage& page);
  virtual ~LayoutContainer() = default;

  /// Parses, lays out and draws the document.
  void run();

  using Text = const char*;
  using Handle = litehtml::uint_ptr;

  Handle create_font(Text faces, int size, int weight, litehtml::font_style style, unsigned decoration,
                     litehtml::font_metrics* metrics) override;
  int text_width(Text text, Handle font) override;
  int pt_to_px(int points) const override;
  int get_default_font_size() const override { return 16; }
  Text get_default_font_name() const override { return "sans-serif"; }
  void transform_text(std::string& text, litehtml::text_transform transform) override;
  void load_image(Text address, Text base, bool) override;
  void get_image_size(Text address, Text base, litehtml::size& size) override;
  void import_css(std::string& text, const std::string& address, std::string& base) override;
  void set_caption(Text caption) override { _page.title = caption; }
  void set_base_url(Text address) override { _base = resolve(address, nullptr); }
  void get_client_rect(litehtml::position& client) const override;
  void get_media_features(litehtml::media_features& media) const override;
  void get_language(std::string& language, std::string&) const override { language = "en"; }

  void draw_text(Handle, Text text, Handle, litehtml::web_color, const litehtml::position&) override {
    countText(text);
  }
  void draw_list_marker(Handle, const litehtml::list_marker&) override {}
  void draw_background(Handle, const litehtml::background_paint&) override {}
  void draw_borders(Handle, const litehtml::borders&, const litehtml::position&, bool) override {}
  void set_clip(const litehtml::position&, const litehtml::border_radiuses&, bool, bool) override {}
  void del_clip() override {}

  void delete_font(Handle) override {}
  void link(const litehtml::document::ptr&, const litehtml::element::ptr&) override {}
  void on_anchor_click(Text, const litehtml::element::ptr&) override {}
  void set_cursor(Text) override {}
  litehtml::element::ptr create_element(Text, const litehtml::string_map& attributes,
                                        const litehtml::document::ptr&) override {
    countElement(attributes);
    return nullptr;
  }

protected:
  /// A part of the page that a link covers.
  virtual void markLink(const std::string& /*address*/, const litehtml::position&) {}

  TextFormat formatOf(Handle font) const;
  /// Throws once the page has drawn more text than it may: each word becomes a text field of its own.
  void countText(std::string_view text);
  /// These throw once the page has more elements, or more style, than it may.
  void countElement(const litehtml::string_map& attributes);
  void countStyle(std::string_view style);
  Ref<Picture> pictureAt(Text address, Text base) const;
  WebPage& page() const { return _page; }
  Size viewport() const { return _viewport; }

private:
  std::string resolve(Text address, Text base) const;
  void markLinks(const litehtml::element::ptr& element, const char* target);

  const WebSource& _source;
  Size _viewport;
  WebPage& _page;
  std::string _base;
  std::deque<TextFormat> _fonts;
  int _imports = 0;
  std::size_t _text = 0;
  std::size_t _elements = 0;
  std::size_t _styles = 0;
  /// How many style rules the page has, by its braces.
  std::size_t _rules = 0;
};

} // namespace rt
