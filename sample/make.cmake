# Stages the sample's content and packs it. Called by the build with SOURCE, OUT, ART, PACK and MODULE.
set(project_folder Assets/Game/GameAsset)
set(stage ${OUT}/stage)
file(REMOVE_RECURSE ${stage} ${OUT}/package ${OUT}/server)

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE failed OUTPUT_QUIET)
    if(failed)
        message(FATAL_ERROR "Failed: ${ARGN}")
    endif()
endfunction()

# The players' and the match's files, which the client fetches over HTTP, and the players' packaged defaults, which
# come with version 2. Sections are scrambled with the key that the client is given too.
if(NOT DEFINED ENV{ZORN_SECTION_KEY})
    set(ENV{ZORN_SECTION_KEY} 5a3c0ffee15ba11d)
endif()
run(${PLAYERS} ${OUT}/server/Models ${stage}/models)
run(${MATCH} ${OUT}/server/Match/match.bin)

# Version 1, which the package carries: the authored content, the generated art and the language tables.
run(${ART} ${stage}/v1)
run(${TEXTS} ${SOURCE}/content/texts/texts.tsv ${stage}/v1)
file(COPY ${SOURCE}/content/v1/ DESTINATION ${stage}/v1)

# Version 2, on the server only: all of version 1, what it changes, and the gameplay module. The module's asset
# carries a second extension, as the short name drops only the last.
file(COPY ${stage}/v1/ DESTINATION ${stage}/v2)
file(COPY ${SOURCE}/content/v2/ DESTINATION ${stage}/v2)
file(COPY ${stage}/models/ DESTINATION ${stage}/v2/${project_folder})
file(MAKE_DIRECTORY ${stage}/v2/${project_folder}/Hotfix/HotfixDlls)
file(COPY_FILE ${MODULE} ${stage}/v2/${project_folder}/Hotfix/HotfixDlls/Game.Hotfix.dll.bytes)

# The loading screen shows before any content is open, so its picture is one of the package's own; the package's
# other files are the packer's defaults.
file(MAKE_DIRECTORY ${stage}/package/Resources/Loading)
file(COPY_FILE ${stage}/v1/${project_folder}/UI/Loading/Background.png ${stage}/package/Resources/Loading/Background.png)
run(${PACK} ${stage}/v1 ${OUT}/package --full-package --package-files ${stage}/package --ship * --timestamp 1)
run(${PACK} ${stage}/v2 ${OUT}/server/Client/Android --timestamp 2)
