# The folders' layering, kept by the build rather than by habit.
#
# Each folder is one library. Its headers, included as "<folder>/<header>.h", are on the include
# path only of the targets that link its library: quenlock_folder_headers gives each library an
# include folder of its own holding a single link, named after the folder, to the folder's
# sources. A file that includes a header of a folder its library does not link therefore fails to
# compile; and a Qt-free folder, which links no Qt, cannot even find a Qt header.
#
# The links themselves are checked by quenlock_check_layers, once every folder has been added:
#   - a folder links only folders added before it (so the links run one way, without cycles);
#   - a folder named in QUENLOCK_QT_FREE_FOLDERS links neither Qt nor a folder not named there;
#   - no folder's library puts the whole source tree on the include path of what links it.
# A new folder calls quenlock_folder_headers(<its library>) in its CMakeLists.txt, is added with
# add_subdirectory after the folders it links, and, when it is plain C++, joins
# QUENLOCK_QT_FREE_FOLDERS.

function(quenlock_folder_headers target)
  get_filename_component(folder "${CMAKE_CURRENT_SOURCE_DIR}" NAME)
  set(root "${PROJECT_BINARY_DIR}/folder_headers/${folder}")
  file(MAKE_DIRECTORY "${root}")
  file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}" "${root}/${folder}" SYMBOLIC)
  target_include_directories(${target} PUBLIC "${root}")
  set_property(TARGET ${target} PROPERTY QUENLOCK_FOLDER ${folder})
  set_property(GLOBAL APPEND PROPERTY QUENLOCK_FOLDER_TARGETS ${target})
endfunction()

function(quenlock_check_layers)
  get_property(targets GLOBAL PROPERTY QUENLOCK_FOLDER_TARGETS)
  set(earlier)
  foreach(target IN LISTS targets)
    get_target_property(folder ${target} QUENLOCK_FOLDER)
    list(FIND QUENLOCK_QT_FREE_FOLDERS ${folder} qt_free)
    get_target_property(links ${target} LINK_LIBRARIES)
    if(NOT links)
      set(links)
    endif()
    foreach(link IN LISTS links)
      if(link IN_LIST targets)
        get_target_property(linked_folder ${link} QUENLOCK_FOLDER)
        if(NOT link IN_LIST earlier)
          message(FATAL_ERROR "${folder}/ links ${linked_folder}/, which is added after it: "
                              "folders link one way, to folders added before them")
        endif()
        if(qt_free GREATER_EQUAL 0 AND NOT linked_folder IN_LIST QUENLOCK_QT_FREE_FOLDERS)
          message(FATAL_ERROR "${folder}/ is Qt-free but links ${linked_folder}/, which is not")
        endif()
      elseif(qt_free GREATER_EQUAL 0 AND link MATCHES "^Qt[0-9]*::")
        message(FATAL_ERROR "${folder}/ is Qt-free but links ${link}")
      endif()
    endforeach()
    get_target_property(exported ${target} INTERFACE_INCLUDE_DIRECTORIES)
    if(exported AND "${PROJECT_SOURCE_DIR}" IN_LIST exported)
      message(FATAL_ERROR "${folder}/ puts the whole source tree on its users' include path; "
                          "call quenlock_folder_headers(${target}) instead")
    endif()
    list(APPEND earlier ${target})
  endforeach()
endfunction()

# The builds of part of the project (the web edition, the Windows command line, the fuzz targets):
# only the folders named, in that order, their layering checked as in the whole build.
macro(quenlock_add_only_folders)
  foreach(folder ${ARGN})
    add_subdirectory(${folder})
  endforeach()
  quenlock_check_layers()
endmacro()
