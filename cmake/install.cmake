# `cmake --install` lays out the library, the platform layer and their headers for `find_package(VexalGeometry)`.
include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

set(headers ${CMAKE_INSTALL_INCLUDEDIR}/VexalGeometry)
set(package ${CMAKE_INSTALL_LIBDIR}/cmake/VexalGeometry)

set_target_properties(VexalGeometry PROPERTIES EXPORT_NAME Library INSTALL_RPATH $ORIGIN)
set_target_properties(VexalPlatform PROPERTIES EXPORT_NAME Platform)
set_target_properties(VexalInterfaces PROPERTIES EXPORT_NAME Interfaces)
set_target_properties(VexalFormat PROPERTIES EXPORT_NAME Format)
set_target_properties(vexal-host PROPERTIES INSTALL_RPATH $ORIGIN/../${CMAKE_INSTALL_LIBDIR})
target_compile_features(VexalPlatform INTERFACE $<INSTALL_INTERFACE:cxx_std_20>)

install(TARGETS VexalGeometry VexalPlatform VexalInterfaces VexalFormat EXPORT VexalGeometry
        INCLUDES DESTINATION ${headers})
install(TARGETS vexal-host)
install(DIRECTORY platform src/interfaces DESTINATION ${headers} FILES_MATCHING PATTERN *.h)
install(DIRECTORY src/framework/format DESTINATION ${headers}/framework FILES_MATCHING PATTERN *.h)
install(DIRECTORY ${CMAKE_LIBRARY_OUTPUT_DIRECTORY}/en-US TYPE LIB)

install(EXPORT VexalGeometry NAMESPACE VexalGeometry:: FILE VexalGeometryConfig.cmake DESTINATION ${package})
write_basic_package_version_file(VexalGeometryConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/VexalGeometryConfigVersion.cmake DESTINATION ${package})
