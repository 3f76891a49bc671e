# The format and lint checks, as tests. clang-tidy gets a test per file, so they run side by side.
find_program(CLANG_FORMAT clang-format REQUIRED)
find_program(CLANG_TIDY clang-tidy REQUIRED)
find_program(SHELLCHECK shellcheck REQUIRED)

set(root "${PROJECT_SOURCE_DIR}")
file(GLOB_RECURSE code CONFIGURE_DEPENDS RELATIVE "${root}"
  "${root}/bench/*" "${root}/bridge/*" "${root}/platform/*" "${root}/tests/*")
set(scripts ${code})
list(FILTER code INCLUDE REGEX "\\.(cpp|h)$")
list(FILTER scripts INCLUDE REGEX "/check-[a-z]+$")
file(GLOB commands CONFIGURE_DEPENDS "${root}/scripts/*" "${root}/.ci/run")

add_test(NAME Lint.Format COMMAND "${CLANG_FORMAT}" --dry-run --Werror ${code}
  WORKING_DIRECTORY "${root}")
add_test(NAME Lint.Scripts COMMAND "${SHELLCHECK}" ${scripts} ${commands}
  WORKING_DIRECTORY "${root}")

list(FILTER code INCLUDE REGEX "\\.cpp$")
list(FILTER code EXCLUDE REGEX "^tests/windows/")  # Not in this build's compile commands.
foreach(file IN LISTS code)
  add_test(NAME Lint.${file}
    COMMAND "${CLANG_TIDY}" --quiet -p "${PROJECT_BINARY_DIR}" "${root}/${file}")
endforeach()
