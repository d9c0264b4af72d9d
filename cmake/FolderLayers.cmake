# The tiers and the folders' layering, kept by the build rather than by habit.
#
# Each folder of core/, desktop/ and cli/ is one library. Its headers, included as
# "<folder>/<header>.h", are on the include path only of the targets that link its library:
# quenlock_folder_headers gives each library an include folder of its own holding a single link,
# named after the folder, to the folder's sources. A file that includes a header of a folder its
# library does not link therefore fails to compile; and a Qt-free folder, which links no Qt, cannot
# even find a Qt header.
#
# The links themselves are checked by quenlock_check_layers, once every folder has been added:
#   - a folder links only folders added before it (so the links run one way, without cycles);
#   - a folder in a Qt-free tier (core/, cli/, web/: the tier is where the folder lies) links
#     neither Qt nor a folder of another tier but core/;
#   - no folder's library puts the whole source tree on the include path of what links it.
# quenlock_check_include_paths, at the very end, checks every target of the build (tests,
# benchmarks, fuzz targets and the page's core included) for the source tree on its include path.
# A new folder calls quenlock_folder_headers(<its library>) in its CMakeLists.txt and is added with
# add_subdirectory in its tier's CMakeLists.txt, after the folders it links.

set(QUENLOCK_QT_FREE_TIERS core cli web)

function(quenlock_folder_headers target)
  get_filename_component(folder "${CMAKE_CURRENT_SOURCE_DIR}" NAME)
  file(RELATIVE_PATH place "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
  string(REGEX REPLACE "/.*" "" tier "${place}")
  set(root "${PROJECT_BINARY_DIR}/folder_headers/${folder}")
  file(MAKE_DIRECTORY "${root}")
  file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}" "${root}/${folder}" SYMBOLIC)
  target_include_directories(${target} PUBLIC "${root}")
  set_property(TARGET ${target} PROPERTY QUENLOCK_FOLDER ${place})
  set_property(TARGET ${target} PROPERTY QUENLOCK_TIER ${tier})
  set_property(GLOBAL APPEND PROPERTY QUENLOCK_FOLDER_TARGETS ${target})
endfunction()

function(quenlock_check_layers)
  get_property(targets GLOBAL PROPERTY QUENLOCK_FOLDER_TARGETS)
  set(earlier)
  foreach(target IN LISTS targets)
    get_target_property(folder ${target} QUENLOCK_FOLDER)
    get_target_property(tier ${target} QUENLOCK_TIER)
    list(FIND QUENLOCK_QT_FREE_TIERS ${tier} qt_free)
    get_target_property(links ${target} LINK_LIBRARIES)
    if(NOT links)
      set(links)
    endif()
    foreach(link IN LISTS links)
      if(link IN_LIST targets)
        get_target_property(linked_folder ${link} QUENLOCK_FOLDER)
        get_target_property(linked_tier ${link} QUENLOCK_TIER)
        if(NOT link IN_LIST earlier)
          message(FATAL_ERROR "${folder}/ links ${linked_folder}/, which is added after it: "
                              "folders link one way, to folders added before them")
        endif()
        if(qt_free GREATER_EQUAL 0 AND NOT linked_tier STREQUAL "core"
           AND NOT linked_tier STREQUAL tier)
          message(FATAL_ERROR "${folder}/ is Qt-free but links ${linked_folder}/, which is not")
        endif()
      elseif(qt_free GREATER_EQUAL 0 AND link MATCHES "^Qt[0-9]*::")
        message(FATAL_ERROR "${folder}/ is Qt-free but links ${link}")
      endif()
    endforeach()
    list(APPEND earlier ${target})
  endforeach()
endfunction()

# Every target of the directory dir and the directories below it.
function(quenlock_targets_below dir result)
  get_property(found DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirectories DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    quenlock_targets_below("${subdirectory}" below)
    list(APPEND found ${below})
  endforeach()
  set(${result} ${found} PARENT_SCOPE)
endfunction()

function(quenlock_check_include_paths)
  quenlock_targets_below("${PROJECT_SOURCE_DIR}" targets)
  foreach(target IN LISTS targets)
    foreach(property INCLUDE_DIRECTORIES INTERFACE_INCLUDE_DIRECTORIES)
      get_target_property(paths ${target} ${property})
      if(paths AND "${PROJECT_SOURCE_DIR}" IN_LIST paths)
        message(FATAL_ERROR "${target} puts the whole source tree on its include path: include "
                            "a folder's headers by linking its library, and a tier's own helpers "
                            "from the tier's folder")
      endif()
    endforeach()
  endforeach()
endfunction()
