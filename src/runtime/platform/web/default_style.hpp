#pragma once

namespace rt {

/// How elements look before a page's own style sheets.
constexpr const char* DEFAULT_STYLE = R"css(
html { display: block; width: 100%; height: 100%; position: relative }
head, meta, title, link, style, script, template, [hidden] { display: none }
body, div, p, h1, h2, h3, h4, h5, h6, ul, ol, dl, dt, dd, pre, hr, br, blockquote, center, form, figure,
figcaption, header, footer, main, nav, section, article, aside { display: block }
body { margin: 8px }
p, ul, ol, dl, pre { margin: 1em 0 }
blockquote, figure { margin: 1em 40px }
h1 { font-size: 2em; margin: 0.67em 0 }
h2 { font-size: 1.5em; margin: 0.83em 0 }
h3 { font-size: 1.17em; margin: 1em 0 }
h4, h5, h6 { margin: 1.33em 0 }
h1, h2, h3, h4, h5, h6, b, strong, th { font-weight: bold }
i, em, cite { font-style: italic }
small { font-size: smaller }
center, th, caption { text-align: center }
pre, code, tt { font-family: monospace }
pre { white-space: pre }
a:link { color: #00e; text-decoration: underline }
u { text-decoration: underline }
img { display: inline-block }
hr { margin: 0.5em 0; border-top: 1px solid #888 }
ul, ol { padding-left: 40px }
ul { list-style-type: disc }
ol { list-style-type: decimal }
li { display: list-item }
table { display: table; border-spacing: 2px }
thead { display: table-header-group }
tbody { display: table-row-group }
tfoot { display: table-footer-group }
caption { display: table-caption }
tr { display: table-row }
td, th { display: table-cell; padding: 1px; vertical-align: middle }
)css";

} // namespace rt
