# The floors the build enforces: a file of src/ may include a header of another target only if
# its own target links that target (directly, or through what that one links publicly). Every
# target sees all of src/ as its include root, so the compiler alone would not notice a header
# of a floor above; this writes the links as the CMakeLists say them into a table, and the test
# "Schichten" reads every include of src/ against it (tools/schichten.py).

# Our targets, each with its folder, its sources and the targets it may include from.
function(rosette_schichten_tabelle datei)
    get_property(ordner_liste GLOBAL PROPERTY ROSETTE_ZIELE)
    set(zeilen "")
    foreach(ziel IN LISTS ordner_liste)
        get_target_property(ordner ${ziel} SOURCE_DIR)
        file(RELATIVE_PATH ordner ${PROJECT_SOURCE_DIR} ${ordner})
        get_target_property(quellen ${ziel} SOURCES)
        _rosette_erreichbar(${ziel} erreichbar)
        list(JOIN quellen " " quellen)
        list(JOIN erreichbar " " erreichbar)
        string(APPEND zeilen "${ziel}\t${ordner}\t${quellen}\t${erreichbar}\n")
    endforeach()
    file(WRITE ${datei} "${zeilen}")
endfunction()

# The project's targets that `ziel` links: what it names itself, and what those pass on
# publicly. A static library's private links reach its users only as $<LINK_ONLY:…>, for the
# linker, and give no headers.
function(_rosette_erreichbar ziel ergebnis)
    get_property(eigene GLOBAL PROPERTY ROSETTE_ZIELE)
    set(offen "")
    get_target_property(direkt ${ziel} LINK_LIBRARIES)
    if(direkt)
        list(APPEND offen ${direkt})
    endif()
    set(gesehen "")
    while(offen)
        list(POP_FRONT offen naechstes)
        if(naechstes MATCHES "^\\$<LINK_ONLY:" OR NOT naechstes IN_LIST eigene
           OR naechstes IN_LIST gesehen)
            continue()
        endif()
        list(APPEND gesehen ${naechstes})
        get_target_property(weiter ${naechstes} INTERFACE_LINK_LIBRARIES)
        if(weiter)
            list(APPEND offen ${weiter})
        endif()
    endwhile()
    set(${ergebnis} ${gesehen} PARENT_SCOPE)
endfunction()
