# Checks that the package PAQUET holds every file a desktop game installs, and that dpkg worked
# out its dependencies (Qt among them).
execute_process(COMMAND dpkg-deb -c ${PAQUET} OUTPUT_VARIABLE contenu RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "dpkg-deb -c ${PAQUET} failed")
endif()
set(attendus
  ./usr/bin/brandovel
  ./usr/bin/brandovel-cli
  ./usr/share/applications/org.brandovel.Brandovel.desktop
  ./usr/share/icons/hicolor/32x32/apps/org.brandovel.Brandovel.png
  ./usr/share/icons/hicolor/128x128/apps/org.brandovel.Brandovel.png
  ./usr/share/metainfo/org.brandovel.Brandovel.metainfo.xml
  ./usr/share/man/man6/brandovel.6.gz
  ./usr/share/man/man6/brandovel-cli.6.gz
  ./usr/share/doc/brandovel/copyright
  ./usr/share/doc/brandovel/changelog.gz)
foreach(f ${attendus})
  string(FIND "${contenu}" " ${f}\n" position)
  if(position EQUAL -1)
    message(SEND_ERROR "${PAQUET} lacks ${f}")
  endif()
endforeach()
execute_process(COMMAND dpkg-deb -f ${PAQUET} Depends OUTPUT_VARIABLE dependances)
if(NOT dependances MATCHES "libqt6widgets6" OR NOT dependances MATCHES "libc6")
  message(SEND_ERROR "dependencies not worked out from the binaries: '${dependances}'")
endif()
message(STATUS "${PAQUET}:\n${contenu}Depends: ${dependances}")
