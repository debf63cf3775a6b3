# The locales the language tests start the program in, as a desktop session has them. A
# fresh Debian generates none of them, so they are built into the build tree with localedef
# (from the sources of Debian's `locales`) and found there through LOCPATH.
set(MEMORY_RUN_TEST_LOCALES ${CMAKE_BINARY_DIR}/test-locales)

# Each shipped language in the country whose desktop speaks it; en_US for the game's own
# texts, is_IS for a language the game does not ship.
set(locale_of_de de_DE)
set(locale_of_fr fr_FR)
set(locale_of_es es_ES)
set(locale_of_it it_IT)
set(locale_of_pt_BR pt_BR)
set(locale_of_nl nl_NL)
set(locale_of_pl pl_PL)
set(locale_of_cs cs_CZ)
set(locale_of_sv sv_SE)
set(locale_of_tr tr_TR)
set(locale_of_el el_GR)
set(locale_of_ru ru_RU)
set(locale_of_uk uk_UA)
set(locale_of_ja ja_JP)
set(locale_of_zh_CN zh_CN)
set(locale_of_zh_TW zh_TW)
set(locale_of_ko ko_KR)
set(locale_of_ar ar_EG)
set(locale_of_he he_IL)
set(locale_of_fa fa_IR)
set(locale_of_hi hi_IN)
set(locale_of_th th_TH)
set(locale_of_vi vi_VN)
set(locale_of_id id_ID)
set(locale_of_hu hu_HU)
set(locale_of_ro ro_RO)
set(locale_of_fi fi_FI)
set(locale_of_da da_DK)
set(locale_of_nb nb_NO)
set(locale_of_ca ca_ES)

set(test_locale_names en_US is_IS)
set(MEMORY_RUN_LANGUAGE_LOCALES)
foreach(lang ${MEMORY_RUN_LANGUAGES})
  if(NOT locale_of_${lang})
    message(FATAL_ERROR "tests/test_locales.cmake: name the locale of the language ${lang}")
  endif()
  list(APPEND test_locale_names ${locale_of_${lang}})
  list(APPEND MEMORY_RUN_LANGUAGE_LOCALES ${lang}=${locale_of_${lang}}.UTF-8)
endforeach()

find_program(MEMORY_RUN_LOCALEDEF localedef REQUIRED)
set(built_locales)
foreach(name ${test_locale_names})
  set(out ${MEMORY_RUN_TEST_LOCALES}/${name}.UTF-8)
  add_custom_command(OUTPUT ${out}/LC_MESSAGES/SYS_LC_MESSAGES
    COMMAND ${CMAKE_COMMAND} -E make_directory ${MEMORY_RUN_TEST_LOCALES}
    COMMAND ${MEMORY_RUN_LOCALEDEF} -i ${name} -f UTF-8 ${out}
    COMMENT "Building the locale ${name}.UTF-8 for the language tests")
  list(APPEND built_locales ${out}/LC_MESSAGES/SYS_LC_MESSAGES)
endforeach()
add_custom_target(test_locales DEPENDS ${built_locales})
