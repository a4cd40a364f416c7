# A second operating system is a second file: sources that hold one system's side of a seam end in
# the system's name, and each build keeps its own. Linux names its files for what they use there
# (Posix, Linux, X11); Windows for itself.
function(broadside_system_sources list_name)
  if(WIN32)
    list(FILTER ${list_name} EXCLUDE REGEX "(Posix|Linux|X11)\\.cpp$")
  else()
    list(FILTER ${list_name} EXCLUDE REGEX "Windows\\.cpp$")
  endif()
  set(${list_name} ${${list_name}} PARENT_SCOPE)
endfunction()
