# The program's version has one source, project(VERSION) at the top of the
# tree. It reaches the code through a generated header, VezlaVersion.h, which
# every target that links vezla_version can include; the package, its
# changelog and the metainfo's release take it from here too.
set(vezla_version_dir ${PROJECT_BINARY_DIR}/generated)
configure_file(${CMAKE_CURRENT_LIST_DIR}/Version.h.in ${vezla_version_dir}/VezlaVersion.h @ONLY)
add_library(vezla_version INTERFACE)
target_include_directories(vezla_version INTERFACE ${vezla_version_dir})

# The day this version was released, as the metainfo and the package's
# changelog write it; changed together with the version.
set(VEZLA_RELEASE_DATE "2027-01-01")
set(VEZLA_RELEASE_STAMP "Fri, 01 Jan 2027 12:00:00 +0000")
