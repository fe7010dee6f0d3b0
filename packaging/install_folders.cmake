# The folders an install creates, recorded so that uninstall.cmake can remove them again once
# they are empty, and never a folder that was there before. Included by the install script:
#
#   kavrix_folders_before(ROOTS)  first of all install rules: notes which folders exist, along
#                                 and below each root (the folders the rules install into,
#                                 relative to the prefix);
#   kavrix_folders_after(RECORD)  last of all: writes RECORD, the folders holding installed
#                                 files (and their parents) that did not exist before, deepest
#                                 first. Like install_manifest.txt it names them without
#                                 DESTDIR, which the uninstall puts in front again; its first
#                                 line names the DESTDIR of the install ("# DESTDIR: ..."), so
#                                 that the uninstall of a staged install (cpack's, which
#                                 overwrites both files as well) never touches the system's
#                                 own files.
#
# A folder outside the roots is never recorded: the install test, installing into an empty
# prefix and uninstalling again, finds a root missing from the list.

function(kavrix_folders_before roots)
    set(base "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
    set(covered)
    set(existed)
    foreach(root IN LISTS roots)
        cmake_path(ABSOLUTE_PATH root BASE_DIRECTORY "${base}" NORMALIZE OUTPUT_VARIABLE dir)
        string(REGEX REPLACE "/$" "" dir "${dir}")
        list(APPEND covered "${dir}")
        # The root and every folder above it.
        set(d "${dir}")
        while(NOT d STREQUAL "/" AND NOT d STREQUAL "")
            if(IS_DIRECTORY "${d}")
                list(APPEND existed "${d}")
            endif()
            cmake_path(GET d PARENT_PATH d)
        endwhile()
        # Every folder below the root.
        if(IS_DIRECTORY "${dir}")
            file(GLOB_RECURSE below LIST_DIRECTORIES true "${dir}/*")
            foreach(d IN LISTS below)
                if(IS_DIRECTORY "${d}")
                    list(APPEND existed "${d}")
                endif()
            endforeach()
        endif()
    endforeach()
    list(REMOVE_DUPLICATES existed)
    set_property(GLOBAL PROPERTY KAVRIX_FOLDERS_COVERED "${covered}")
    set_property(GLOBAL PROPERTY KAVRIX_FOLDERS_EXISTED "${existed}")
endfunction()

# True when dir is one of the roots, lies below one, or lies above one.
function(kavrix_folder_covered dir out)
    get_property(covered GLOBAL PROPERTY KAVRIX_FOLDERS_COVERED)
    foreach(root IN LISTS covered)
        string(FIND "${root}/" "${dir}/" above)
        string(FIND "${dir}/" "${root}/" below)
        if(above EQUAL 0 OR below EQUAL 0)
            set(${out} TRUE PARENT_SCOPE)
            return()
        endif()
    endforeach()
    set(${out} FALSE PARENT_SCOPE)
endfunction()

function(kavrix_folders_after record)
    get_property(existed GLOBAL PROPERTY KAVRIX_FOLDERS_EXISTED)
    # Without the first rule (an install of one component) no folder is known to be new.
    get_property(noted GLOBAL PROPERTY KAVRIX_FOLDERS_COVERED SET)
    # Folders recorded by an earlier install that hold files installed now were created by
    # that install, and stay in the record.
    set(earlier)
    if(EXISTS "${record}")
        file(STRINGS "${record}" recorded_before REGEX "^/")
        foreach(d IN LISTS recorded_before)
            list(APPEND earlier "$ENV{DESTDIR}${d}")
        endforeach()
    endif()
    set(destdir "$ENV{DESTDIR}")
    set(created)
    set(parents)
    foreach(file IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
        cmake_path(GET file PARENT_PATH d)
        set(d "${destdir}${d}")
        while(NOT d STREQUAL "/" AND NOT d STREQUAL "")
            list(FIND parents "${d}" seen)
            if(NOT seen EQUAL -1)
                break()
            endif()
            list(APPEND parents "${d}")
            list(FIND existed "${d}" was)
            list(FIND earlier "${d}" before)
            kavrix_folder_covered("${d}" covered)
            if((noted AND was EQUAL -1 AND covered) OR NOT before EQUAL -1)
                string(LENGTH "${destdir}" skip)
                string(SUBSTRING "${d}" ${skip} -1 recorded)
                list(APPEND created "${recorded}")
            endif()
            cmake_path(GET d PARENT_PATH d)
        endwhile()
    endforeach()
    # Deepest first: a folder sorts after every folder above it.
    list(SORT created ORDER DESCENDING)
    set(text "# DESTDIR: $ENV{DESTDIR}\n")
    foreach(d IN LISTS created)
        string(APPEND text "${d}\n")
    endforeach()
    file(WRITE "${record}.tmp" "${text}")
    file(RENAME "${record}.tmp" "${record}")
endfunction()
