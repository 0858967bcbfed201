# Writes a C++ source that holds the given resource files as byte arrays, with their paths
# relative to the resource folder, for `ResourceTree::embedded()`.
#
#   cmake -DROOT=<resources folder> -DFILES=<relative paths, "|"-separated> -DOUTPUT=<file.cpp>
#         -P EmbedResources.cmake

set(arrays "")
set(entries "")
set(index 0)
string(REPLACE "|" ";" FILES "${FILES}")
list(SORT FILES)
foreach(relative IN LISTS FILES)
  file(READ "${ROOT}/${relative}" hex HEX)
  string(LENGTH "${hex}" digits)
  math(EXPR size "${digits} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
  if(size EQUAL 0)
    set(bytes "0x00,")
  endif()
  string(APPEND arrays "const unsigned char file${index}[] = {\n${bytes}};\n")
  string(APPEND entries "    ResourceFile{\"${relative}\", std::string_view(reinterpret_cast<const char*>(file${index}), ${size})},\n")
  math(EXPR index "${index} + 1")
endforeach()

set(content "// Generated at build time from the resources folder; do not edit.
#include \"core/help/ResourceTree.h\"

namespace kelvo {
namespace {
${arrays}
} // namespace

const ResourceTree& ResourceTree::embedded() {
    static const ResourceFile files[] = {
${entries}    };
    static const ResourceTree tree(files);
    return tree;
}

} // namespace kelvo
")
if(index EQUAL 0)
  string(REPLACE "static const ResourceFile files[] = {\n    };\n    static const ResourceTree tree(files);"
                 "static const ResourceTree tree({});" content "${content}")
endif()

# Rewrite only on change, so an unchanged tree does not rebuild the core.
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" previous)
  if(previous STREQUAL content)
    return()
  endif()
endif()
file(WRITE "${OUTPUT}" "${content}")
