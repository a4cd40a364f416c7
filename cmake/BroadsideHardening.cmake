# The protections Debian gives its own packages, in every build but the sanitized ones. Each flag
# is tried first, so a compiler or linker without it still builds, and a toolchain where one does
# not apply leaves it out by the same test. They go before CMAKE_<LANG>_FLAGS and the linker flags,
# which hold a packager's CXXFLAGS and LDFLAGS, so those still have the last word.
include(CheckCXXCompilerFlag)
include(CheckCXXSourceCompiles)
include(CheckLinkerFlag)

function(broadside_harden)
  set(compile_flags)
  foreach(flag -fPIE -fstack-protector-strong -fstack-clash-protection)
    string(MAKE_C_IDENTIFIER "BROADSIDE_HAS${flag}" result)
    check_cxx_compiler_flag(${flag} ${result})
    if(${result})
      list(APPEND compile_flags ${flag})
    endif()
  endforeach()
  # Control-flow protection is an x86 feature; there every object must carry its note, or the
  # linker drops it from the program.
  if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64|i[3-6]86|x86)$")
    check_cxx_compiler_flag(-fcf-protection BROADSIDE_HAS_CF_PROTECTION)
    if(BROADSIDE_HAS_CF_PROTECTION)
      list(APPEND compile_flags -fcf-protection)
    endif()
  endif()

  # Fortify needs the C library's support and an optimising build type: level 3 where the compiler
  # and the library have it, else 2. The test asks the library which level it took, since it
  # quietly takes a lower one, or none, where it cannot honour the one asked. A packager who names
  # a level keeps it.
  if(NOT CMAKE_CXX_FLAGS MATCHES "_FORTIFY_SOURCE")
    string(TOUPPER "${CMAKE_BUILD_TYPE}" build_type)
    foreach(level 3 2)
      set(CMAKE_REQUIRED_FLAGS "${CMAKE_CXX_FLAGS_${build_type}} -D_FORTIFY_SOURCE=${level}")
      check_cxx_source_compiles("#include <cstring>
#if !defined __USE_FORTIFY_LEVEL || __USE_FORTIFY_LEVEL < ${level}
#error
#endif
int main() { return 0; }" BROADSIDE_HAS_FORTIFY_${level}_${build_type})
      unset(CMAKE_REQUIRED_FLAGS)
      if(BROADSIDE_HAS_FORTIFY_${level}_${build_type})
        list(APPEND compile_flags -D_FORTIFY_SOURCE=${level})
        break()
      endif()
    endforeach()
  endif()

  set(link_flags)
  foreach(flag -Wl,-z,relro -Wl,-z,now)
    string(MAKE_C_IDENTIFIER "BROADSIDE_HAS${flag}" result)
    check_linker_flag(CXX ${flag} ${result})
    if(${result})
      list(APPEND link_flags ${flag})
    endif()
  endforeach()
  check_linker_flag(CXX -pie BROADSIDE_HAS_PIE_LINK)

  # The assets' assembly is compiled by the same driver and needs the same code-generation flags, so
  # that it too carries the control-flow note.
  list(JOIN compile_flags " " compile_flags)
  list(JOIN link_flags " " link_flags)
  foreach(language C CXX ASM)
    set(CMAKE_${language}_FLAGS "${compile_flags} ${CMAKE_${language}_FLAGS}" PARENT_SCOPE)
  endforeach()
  foreach(kind SHARED MODULE)
    set(CMAKE_${kind}_LINKER_FLAGS "${link_flags} ${CMAKE_${kind}_LINKER_FLAGS}" PARENT_SCOPE)
  endforeach()
  if(BROADSIDE_HAS_PIE_LINK)
    string(APPEND link_flags " -pie")
  endif()
  set(CMAKE_EXE_LINKER_FLAGS "${link_flags} ${CMAKE_EXE_LINKER_FLAGS}" PARENT_SCOPE)
  set(BROADSIDE_HARDENED ON PARENT_SCOPE)
endfunction()
