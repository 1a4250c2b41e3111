# The programs look for two folders beside them: assets/ (the sources, linked so that an edit needs no
# build) and generated/ (files of system packages, and what the build bakes from recipes).
set(GENERATED_ASSETS ${PROJECT_BINARY_DIR}/generated)
file(MAKE_DIRECTORY ${GENERATED_ASSETS})
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${PROJECT_BINARY_DIR}/assets SYMBOLIC)

# Copies files that a Debian package installs into a folder of generated/.
function(package_assets folder)
    file(COPY ${ARGN} DESTINATION ${GENERATED_ASSETS}/${folder} FOLLOW_SYMLINK_CHAIN)
endfunction()

set(roboto /usr/share/fonts/truetype/roboto/unhinted)
package_assets(fonts
    ${roboto}/RobotoCondensed-Regular.ttf ${roboto}/RobotoCondensed-Bold.ttf ${roboto}/RobotoCondensed-BoldItalic.ttf
    /usr/share/fonts/truetype/materialdesignicons-webfont/materialdesignicons-webfont.ttf
    /usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
    /usr/share/fonts/truetype/lohit-devanagari/Lohit-Devanagari.ttf
    /usr/share/fonts/truetype/tlwg/Loma.ttf /usr/share/fonts/truetype/tlwg/Loma-Bold.ttf
    /usr/share/fonts/truetype/wqy/wqy-microhei.ttc)
configure_file(/usr/share/fonts-materialdesignicons-webfont/scss/_variables.scss
    ${GENERATED_ASSETS}/fonts/icon-names.scss COPYONLY)

file(GLOB flags /usr/share/iso-flags-png-320x240/??.png)
package_assets(flags ${flags})

package_assets(countries /usr/share/iso-codes/json/iso_3166-1.json)
foreach(language es de)
    configure_file(/usr/share/locale/${language}/LC_MESSAGES/iso_3166-1.mo
        ${GENERATED_ASSETS}/countries/${language}.mo COPYONLY)
endforeach()
