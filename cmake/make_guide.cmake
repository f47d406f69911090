# The user guide as one HTML page with its pictures beside it in the folder IMAGES: the README's
# title and introduction, then its level-2 sections named in SECTIONS (separated by "|"), in
# that order.
#
#   cmake -DREADME=README.md -DSECTIONS="A|B" -DOUTPUT=haineria-guide.html -DIMAGES=guide-images
#         -P make_guide.cmake
cmake_minimum_required(VERSION 3.22)
include(${CMAKE_CURRENT_LIST_DIR}/markdown_html.cmake)

file(READ "${README}" readme)
string(REPLACE "\r" "" readme "${readme}")
cmake_path(ABSOLUTE_PATH README NORMALIZE OUTPUT_VARIABLE readme_path)
cmake_path(GET readme_path PARENT_PATH readme_folder)

# The text from a heading line to the next level-2 heading, or to the end.
function(section_from AT OUT_VAR)
  string(SUBSTRING "${readme}" ${AT} -1 rest)
  string(SUBSTRING "${rest}" 1 -1 after_heading)
  string(FIND "${after_heading}" "\n## " next)
  if(NOT next EQUAL -1)
    math(EXPR length "${next} + 1")
    string(SUBSTRING "${rest}" 0 ${length} rest)
  endif()
  set(${OUT_VAR} "${rest}\n" PARENT_SCOPE)
endfunction()

section_from(0 markdown)
string(REPLACE "|" ";" sections "${SECTIONS}")
foreach(section IN LISTS sections)
  string(FIND "${readme}" "\n## ${section}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "make_guide: ${README} has no section \"## ${section}\"")
  endif()
  math(EXPR at "${at} + 1")
  section_from(${at} text)
  string(APPEND markdown "${text}")
endforeach()

set(MARKDOWN_IMAGE_FOLDER "${IMAGES}")
markdown_to_html("${markdown}" body)
if(NOT body MATCHES "<h1>([^<]*)</h1>")
  message(FATAL_ERROR "make_guide: ${README} opens with no title")
endif()
set(title "${CMAKE_MATCH_1} — user guide")

file(WRITE "${OUTPUT}" "<!DOCTYPE html>
<html lang=\"en\">
<head>
<meta charset=\"utf-8\">
<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">
<title>${title}</title>
<style>
body { font-family: sans-serif; line-height: 1.5; max-width: 60em; margin: 2em auto; padding: 0 1em; }
img { max-width: 100%; }
table { border-collapse: collapse; }
th, td { border: 1px solid #bbb; padding: 0.2em 0.5em; text-align: left; vertical-align: top; }
pre { background: #f4f4f4; padding: 0.5em; overflow-x: auto; }
code { font-family: monospace; }
</style>
</head>
<body>
${body}</body>
</html>
")

cmake_path(ABSOLUTE_PATH OUTPUT NORMALIZE OUTPUT_VARIABLE output_path)
cmake_path(GET output_path PARENT_PATH output_folder)
get_property(images GLOBAL PROPERTY MARKDOWN_IMAGES)
foreach(image IN LISTS images)
  if(NOT EXISTS "${readme_folder}/${image}")
    message(FATAL_ERROR "make_guide: ${README} shows ${image}, which does not exist")
  endif()
  file(COPY "${readme_folder}/${image}" DESTINATION "${output_folder}/${IMAGES}")
endforeach()
