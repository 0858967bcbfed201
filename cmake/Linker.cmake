# Links with lld where it is installed (scripts/bootstrap installs it): the test programs link
# in about a third of the CPU time of the default linker, and an edit of one core file relinks
# every program and test binary.
option(KELVO_USE_LLD "Link with lld when it is installed" ON)
find_program(KELVO_LLD ld.lld)
if(KELVO_USE_LLD AND KELVO_LLD)
  add_link_options(-fuse-ld=lld)
endif()
