# The programs look for two folders beside them: assets/ (the sources, linked so that an edit needs no
# build) and generated/ (files of system packages, and what the build bakes from recipes).
set(GENERATED_ASSETS ${PROJECT_BINARY_DIR}/generated)
file(MAKE_DIRECTORY ${GENERATED_ASSETS})
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${PROJECT_BINARY_DIR}/assets SYMBOLIC)
