# Runs in cpack on the files staged for the Windows ZIPs, before they are
# packed: removes the ZIPs of an earlier run, then signs. With a certificate and its key in TAVIX_SIGN_CERT and TAVIX_SIGN_KEY
# (PEM files; TAVIX_SIGN_TIMESTAMP_URL, when set, names a time-stamping
# server; TAVIX_SIGN_CA the certificates to verify against, by default the
# certificate itself), it signs every binary with Authenticode by
# osslsigncode and verifies each signature; a certificate without its key
# (or a key without its certificate), a signature that does not verify (an
# expired certificate, a key that is not the certificate's) stops cpack
# before anything is packed. Without either the binaries stay unsigned.
# The ZIPs and sums of an earlier run go first, so that a run that fails
# leaves none that would pass for its own; only files of this project's
# package names are removed.
foreach(component MODULE EXTRAS SYMBOLS SDK)
  set(name "${CPACK_PACKAGE_DIRECTORY}/${CPACK_ARCHIVE_${component}_FILE_NAME}.zip")
  file(REMOVE "${name}" "${name}.sha256")
endforeach()

set(certificate "$ENV{TAVIX_SIGN_CERT}")
set(key "$ENV{TAVIX_SIGN_KEY}")
if(certificate STREQUAL "" AND key STREQUAL "")
  return()
endif()
if(certificate STREQUAL "" OR key STREQUAL "")
  message(FATAL_ERROR "give both TAVIX_SIGN_CERT and TAVIX_SIGN_KEY to sign, or neither")
endif()
find_program(OSSLSIGNCODE osslsigncode REQUIRED)
set(authorities "$ENV{TAVIX_SIGN_CA}")
if(authorities STREQUAL "")
  set(authorities "${certificate}")
endif()
set(timestamp "")
if(DEFINED ENV{TAVIX_SIGN_TIMESTAMP_URL})
  set(timestamp -t "$ENV{TAVIX_SIGN_TIMESTAMP_URL}")
endif()
file(GLOB_RECURSE staged "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(file ${staged})
  if(NOT file MATCHES "\\.(dll|hll|exe)$")
    continue()
  endif()
  execute_process(
    COMMAND ${OSSLSIGNCODE} sign -certs "${certificate}" -key "${key}" -n "TavixStringCmds"
            -h sha256 ${timestamp} -in "${file}" -out "${file}.signed"
    RESULT_VARIABLE status OUTPUT_VARIABLE said ERROR_VARIABLE said)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "cannot sign ${file}:\n${said}")
  endif()
  file(RENAME "${file}.signed" "${file}")
  execute_process(COMMAND ${OSSLSIGNCODE} verify -CAfile "${authorities}" -in "${file}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE said ERROR_VARIABLE said)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the signature of ${file} does not verify against ${authorities}:\n${said}")
  endif()
  message(STATUS "signed and verified ${file}")
endforeach()
