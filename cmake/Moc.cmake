# KELVO_MOC: Qt's moc as AUTOMOC runs it here (the AUTOMOC_EXECUTABLE of every target that moc
# reads), without the compiler's own include folders.
#
# AUTOMOC hands moc the compiler's own include folders (the standard library's, clang's, the
# system's) after the targets' folders, and moc's preprocessor reads every header it finds: the
# standard library's under each Qt header, for every class of ours that moc reads. Those headers
# declare nothing moc looks at; Qt's macros and metatype declarations come from Qt's folders,
# which stay. Without them, the moc output of all 331 headers was the same byte for byte, and a
# cold build's moc runs took half the CPU time (32 against 64 CPU-s; each run had looked up
# every header in twenty folders, much of its time the system's).
set(kelvo_moc_dropped "")
foreach(folder IN LISTS CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES)
  string(APPEND kelvo_moc_dropped "    '-I${folder}') continue ;;\n")
endforeach()
set(KELVO_MOC "${CMAKE_BINARY_DIR}/moc")
file(GENERATE OUTPUT "${KELVO_MOC}"
  CONTENT "#!/bin/sh
# Written by cmake/Moc.cmake: Qt's moc without the compiler's own include folders.
for arg do
  shift
  case $arg in
${kelvo_moc_dropped}  esac
  set -- \"$@\" \"$arg\"
done
exec '$<TARGET_FILE:Qt6::moc>' \"$@\"
"
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
