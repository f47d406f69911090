# The README's Markdown as the user guide's HTML: each kind of block and of inline text.
cmake_minimum_required(VERSION 3.22)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/markdown_html.cmake)

function(expect NAME MARKDOWN EXPECTED)
  markdown_to_html("${MARKDOWN}" html)
  if(NOT html STREQUAL EXPECTED)
    message(SEND_ERROR "${NAME}:\n  Markdown: ${MARKDOWN}\n  expected: ${EXPECTED}\n  got:      ${html}")
  endif()
endfunction()

expect("headings of each level" "# A\n## B c\n### D" "<h1>A</h1>\n<h2>B c</h2>\n<h3>D</h3>\n")
expect("a paragraph's lines stay one paragraph, a blank line ends it"
       "one\ntwo\n\nthree" "<p>one\ntwo</p>\n<p>three</p>\n")
expect("list items with indented continuations"
       "Before:\n\n- first\n  goes on\n- second\n\nAfter."
       "<p>Before:</p>\n<ul>\n<li>first\ngoes on</li>\n<li>second</li>\n</ul>\n<p>After.</p>\n")
expect("a list right after its paragraph" "Filters:\n- a\n- b"
       "<p>Filters:</p>\n<ul>\n<li>a</li>\n<li>b</li>\n</ul>\n")
expect("a table: heading row, rule, rows, an escaped bar inside code"
       "| Option | Meaning |\n|---|---|\n| `a\\|b` | one *or* two |"
       "<table>\n<tr><th>Option</th><th>Meaning</th></tr>\n<tr><td><code>a|b</code></td><td>one <em>or</em> two</td></tr>\n</table>\n")
expect("fenced code: escaped, nothing else read"
       "```sh\ncat a&b > **c** # not a heading\n\n- not a list\n```"
       "<pre><code>cat a&amp;b &gt; **c** # not a heading\n\n- not a list\n</code></pre>\n")
expect("code spans keep stars and brackets as they are"
       "marked `*` and `[x](y)`, then **bold**"
       "<p>marked <code>*</code> and <code>[x](y)</code>, then <strong>bold</strong></p>\n")
expect("code spans on each line of a paragraph, one left open"
       "a `b` and\n`c<d>` then `e" "<p>a <code>b</code> and\n<code>c&lt;d&gt;</code> then `e</p>\n")
expect("text is escaped; semicolons and backslashes stay"
       "a < b & \"c\"; C:\\logs" "<p>a &lt; b &amp; &quot;c&quot;; C:\\logs</p>\n")
expect("links and images, the image taken from its folder"
       "See [the page](https://example.org/a).\n\n![A window (窓)](docs/images/w.png)"
       "<p>See <a href=\"https://example.org/a\">the page</a>.</p>\n<p><img alt=\"A window (窓)\" src=\"images/w.png\"></p>\n")
expect("a star between spaces is no emphasis" "2 * 3 and 4 * 5" "<p>2 * 3 and 4 * 5</p>\n")

get_property(images GLOBAL PROPERTY MARKDOWN_IMAGES)
if(NOT images STREQUAL "docs/images/w.png")
  message(SEND_ERROR "the images seen: expected docs/images/w.png, got ${images}")
endif()
