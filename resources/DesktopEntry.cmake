# dz_install_desktop_entry(<template> <file name> <kind>)
# Installs a desktop entry whose Exec lines name the installed program by its full path, so the
# entry works under any PREFIX. The path is filled in at install time, when the prefix is known
# (`cmake --install --prefix` may differ from the configured one).
#   kind APPLICATIONS: <prefix>/share/applications
#   kind AUTOSTART:    the system autostart folder /etc/xdg/autostart for the prefixes /usr and
#                      /usr/local (desktop sessions read no other by default, and an entry
#                      nobody reads starts nothing), <prefix>/etc/xdg/autostart for every other
#                      prefix; the cache variable DIZAVOVE_AUTOSTART_DIR overrides both.
set(DIZAVOVE_AUTOSTART_DIR "" CACHE PATH "Folder of the XDG autostart entry (empty: by the install prefix)")

function(dz_install_desktop_entry template name kind)
  if(kind STREQUAL "AUTOSTART")
    set(dest_code "
      if(NOT \"${DIZAVOVE_AUTOSTART_DIR}\" STREQUAL \"\")
        set(_dz_dest \"${DIZAVOVE_AUTOSTART_DIR}\")
      elseif(CMAKE_INSTALL_PREFIX MATCHES \"^/usr(/local)?/?$\")
        set(_dz_dest \"/etc/xdg/autostart\")
      else()
        set(_dz_dest \"\${CMAKE_INSTALL_PREFIX}/etc/xdg/autostart\")
      endif()")
  else()
    set(dest_code "set(_dz_dest \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\")")
  endif()
  install(CODE "
    ${dest_code}
    file(READ \"${template}\" _dz_text)
    string(REPLACE \"@BINDIR@\" \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\" _dz_text \"\${_dz_text}\")
    set(_dz_tmp \"${CMAKE_CURRENT_BINARY_DIR}/dz-entry/${kind}/${name}\")
    file(WRITE \"\${_dz_tmp}\" \"\${_dz_text}\")
    file(INSTALL DESTINATION \"\${_dz_dest}\" TYPE FILE FILES \"\${_dz_tmp}\")
  ")
endfunction()

# dz_install_icons(<name>): resources/<name>-icon-<size>.png into the hicolor theme as <name>.png.
function(dz_install_icons name)
  foreach(size 32 48 64 128 256)
    install(FILES ${DZ_RESOURCES_DIR}/${name}-icon-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${name}.png)
  endforeach()
endfunction()
