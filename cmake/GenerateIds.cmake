# Run as a script: cmake -DTABLE=ids.txt -DMENUS=menus.txt -DDIALOGS=dialogs.txt -DOUTPUT=h -P
# GenerateIds.cmake. Writes a header of named constants from the name table, after checking
# that every command id of the menus and key tables and every control id of the dialog
# templates has a name there, and that no name or number is given twice within a kind.
cmake_policy(VERSION 3.20)
file(STRINGS ${TABLE} table_lines REGEX "^[0-9]")
set(errors "")
foreach(kind cmd ctl msg)
  set(${kind}_body "")
  set(${kind}_names "")
  set(${kind}_ids "")
endforeach()
foreach(line IN LISTS table_lines)
  if(NOT line MATCHES "^([0-9]+) (cmd|ctl|msg) ([A-Z][A-Za-z0-9]*)$")
    string(APPEND errors "  malformed line \"${line}\"\n")
    continue()
  endif()
  set(id ${CMAKE_MATCH_1})
  set(kind ${CMAKE_MATCH_2})
  set(name ${CMAKE_MATCH_3})
  if(name IN_LIST ${kind}_names)
    string(APPEND errors "  ${kind}::k${name} is named twice\n")
  endif()
  if(id IN_LIST ${kind}_ids)
    string(APPEND errors "  ${kind} ${id} has two names\n")
  endif()
  list(APPEND ${kind}_names ${name})
  list(APPEND ${kind}_ids ${id})
  string(APPEND ${kind}_body "inline constexpr int k${name} = ${id};\n")
endforeach()

# The numbers the resources use: "ITEM id" and the key-table lines "key id" of the menus, and
# the second field of each control line of the dialog templates.
file(STRINGS ${MENUS} menu_lines)
set(in_keys FALSE)
set(used_cmd "")
foreach(line IN LISTS menu_lines)
  if(line MATCHES "^KEYS ")
    set(in_keys TRUE)
  elseif(line MATCHES "^END")
    set(in_keys FALSE)
  elseif(line MATCHES "^ *ITEM ([0-9]+) ")
    list(APPEND used_cmd ${CMAKE_MATCH_1})
  elseif(in_keys AND line MATCHES "^ *[^ ]+ ([0-9]+) *$")
    list(APPEND used_cmd ${CMAKE_MATCH_1})
  endif()
endforeach()
file(STRINGS ${DIALOGS} dialog_lines REGEX "^ +[a-z]+ [0-9]+ ")
set(used_ctl "")
foreach(line IN LISTS dialog_lines)
  string(REGEX MATCH "^ +[a-z]+ ([0-9]+) " unused "${line}")
  list(APPEND used_ctl ${CMAKE_MATCH_1})
endforeach()
foreach(kind cmd ctl)
  list(REMOVE_DUPLICATES used_${kind})
  foreach(id IN LISTS used_${kind})
    if(NOT id IN_LIST ${kind}_ids)
      string(APPEND errors "  ${kind} ${id} is used by the resources but has no name\n")
    endif()
  endforeach()
endforeach()
if(errors)
  message(FATAL_ERROR "${TABLE}:\n${errors}")
endif()

file(WRITE ${OUTPUT}.tmp "// Generated from resources/ids/ids.txt; do not edit.
#pragma once

namespace tabulo {

// Command ids of the menus and key tables.
namespace cmd {
${cmd_body}}  // namespace cmd

// Control ids of the dialog templates.
namespace ctl {
${ctl_body}}  // namespace ctl

// Entry numbers of the message table.
namespace msg {
${msg_body}}  // namespace msg

}  // namespace tabulo
")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
