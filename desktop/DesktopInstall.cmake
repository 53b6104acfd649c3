# Run by cmake --install (CMAKE_INSTALL_PREFIX is the prefix of this install).

function(corvane_in_prefix out path)
  if(NOT IS_ABSOLUTE "${path}")
    set(path "${CMAKE_INSTALL_PREFIX}/${path}")
  endif()
  set(${out} "${path}" PARENT_SCOPE)
endfunction()

# Writes the desktop entry <output> from <template>, whose @CORVANE_EXEC@
# becomes the full path of the installed <program>. A path with characters
# other than these is quoted as a desktop entry quotes an argument: a
# backslash, quote, back quote or dollar sign escaped with a backslash, every
# backslash then written twice (the entry's own string escape), and a percent
# sign written twice (not a field code).
function(corvane_write_desktop_entry template output program)
  corvane_in_prefix(program "${program}")
  if(program MATCHES "^[A-Za-z0-9/._+-]+$")
    set(CORVANE_EXEC "${program}")
  else()
    string(REGEX REPLACE "([\\\\\"`$])" "\\\\\\1" quoted "${program}")
    string(REPLACE "\\" "\\\\" quoted "${quoted}")
    string(REPLACE "%" "%%" quoted "${quoted}")
    set(CORVANE_EXEC "\"${quoted}\"")
  endif()
  configure_file("${template}" "${output}" @ONLY)
endfunction()

# The desktop learns the new file type and its handler at once; a package
# built into a staging folder (DESTDIR) leaves that to its own triggers.
function(corvane_refresh_desktop_databases datadir)
  if(NOT "$ENV{DESTDIR}" STREQUAL "")
    return()
  endif()
  corvane_in_prefix(datadir "${datadir}")
  find_program(update_mime update-mime-database)
  if(update_mime)
    execute_process(COMMAND "${update_mime}" "${datadir}/mime")
  endif()
  find_program(update_desktop update-desktop-database)
  if(update_desktop)
    execute_process(COMMAND "${update_desktop}" "${datadir}/applications")
  endif()
endfunction()
