# Warnings are applied per target, so that system headers and generated code stay quiet.
function(zefo_set_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
endfunction()
