# The project's root is on no include path. Each layer lends its users exactly the folders they may include,
# so an include that goes against the direction of dependency does not compile.

# vexal_lend_headers(<target> <folder> <name>): users of <target> reach <folder>/x.h as "<name>/x.h".
function(vexal_lend_headers target folder name)
    set(root ${PROJECT_BINARY_DIR}/include/${target})
    cmake_path(GET name PARENT_PATH parent)
    file(MAKE_DIRECTORY ${root}/${parent})
    file(CREATE_LINK ${folder} ${root}/${name} SYMBOLIC)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL INTERFACE_LIBRARY)
        target_include_directories(${target} INTERFACE $<BUILD_INTERFACE:${root}>)
    else()
        target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${root}>)
    endif()
endfunction()
