# The installed game finds its data in ../share/brakmoor, seen from the program, so the prefix may be moved.
install(TARGETS brakmoor DESTINATION bin)
install(DIRECTORY assets ${GENERATED_ASSETS} DESTINATION share/brakmoor)
install(FILES packaging/brakmoor.desktop DESTINATION share/applications)
install(FILES assets/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME brakmoor.svg)

foreach(package fonts-roboto-unhinted fonts-materialdesignicons-webfont fonts-symbola fonts-dejavu-core fonts-lohit-deva
        fonts-tlwg-loma-ttf fonts-wqy-microhei iso-flags-png-320x240 iso-codes)
    install(FILES /usr/share/doc/${package}/copyright DESTINATION share/doc/brakmoor/notices RENAME ${package}.txt)
endforeach()
