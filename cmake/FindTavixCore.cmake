# Finds a TavixCore SDK that ships only its headers and its library (on
# Windows, TavixCore.dll's import library TavixCore.lib), without a CMake
# package. Set TAVIXCORE_ROOT to the SDK's folder; the headers are looked for
# in include/tavixcore or include, the library in lib. Defines the imported
# target TavixCore::TavixCore. A new TAVIXCORE_ROOT is searched afresh, and
# an SDK built for the other platform is refused.
if(NOT "${TAVIXCORE_ROOT}" STREQUAL "${TAVIXCORE_ROOT_SEARCHED}")
  unset(TavixCore_INCLUDE_DIR CACHE)
  unset(TavixCore_LIBRARY CACHE)
  set(TAVIXCORE_ROOT_SEARCHED "${TAVIXCORE_ROOT}" CACHE INTERNAL "where the SDK was looked for")
endif()
if(WIN32)
  set(_tavixcore_names TavixCore.lib)
  set(_tavixcore_other lib/TavixCore.so)
  set(_tavixcore_platforms "Linux (it holds lib/TavixCore.so), and this build is for Windows")
else()
  set(_tavixcore_names TavixCore.so libTavixCore.so)
  set(_tavixcore_other lib/TavixCore.lib)
  set(_tavixcore_platforms "Windows (it holds lib/TavixCore.lib), and this build is for Linux")
endif()
find_path(TavixCore_INCLUDE_DIR hstring.h
          HINTS "${TAVIXCORE_ROOT}" PATH_SUFFIXES include/tavixcore include NO_DEFAULT_PATH)
find_library(TavixCore_LIBRARY NAMES ${_tavixcore_names}
             HINTS "${TAVIXCORE_ROOT}" PATH_SUFFIXES lib NO_DEFAULT_PATH)
if(NOT TavixCore_LIBRARY AND EXISTS "${TAVIXCORE_ROOT}/${_tavixcore_other}")
  message(FATAL_ERROR "the TavixCore SDK in ${TAVIXCORE_ROOT} is built for ${_tavixcore_platforms}")
endif()
include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(TavixCore REQUIRED_VARS TavixCore_LIBRARY TavixCore_INCLUDE_DIR)
if(TavixCore_FOUND AND NOT TARGET TavixCore::TavixCore)
  add_library(TavixCore::TavixCore UNKNOWN IMPORTED)
  if(WIN32)
    # What is linked is the import library; the DLL itself comes with the host.
    set_target_properties(TavixCore::TavixCore PROPERTIES IMPORTED_IMPLIB "${TavixCore_LIBRARY}")
  endif()
  set_target_properties(TavixCore::TavixCore PROPERTIES
    IMPORTED_LOCATION "${TavixCore_LIBRARY}"
    INTERFACE_INCLUDE_DIRECTORIES "${TavixCore_INCLUDE_DIR}")
endif()
