# SPDX-License-Identifier: GPL-3.0-or-later
# Release builds are hardened as Debian builds its packages: position-independent executables,
# checked buffer functions, stack protection, and a read-only relocation table bound at start.
# Debug and sanitizer builds keep their own flags (the checked functions need optimisation, and
# the sanitizers check more than they do).
if(NOT CMAKE_BUILD_TYPE STREQUAL "Release")
  return()
endif()

include(CheckPIESupported)
check_pie_supported(OUTPUT_VARIABLE pie_problem LANGUAGES CXX)
if(CMAKE_CXX_LINK_PIE_SUPPORTED)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
else()
  message(WARNING "The compiler cannot link position-independent executables: ${pie_problem}")
endif()
add_compile_definitions(_FORTIFY_SOURCE=2)
add_compile_options(-fstack-protector-strong)
add_link_options(LINKER:-z,relro,-z,now)
