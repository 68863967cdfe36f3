# Address and undefined-behaviour sanitizers without recovery: the first fault ends the run.
if(ZEFO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
  # The sanitizers' metadata needs a run-time relocation per entry in a position-independent
  # program; fixed-address test programs are a third smaller on disk.
  add_link_options(-no-pie)
endif()

# Fuzzing: every library gets the coverage the fuzzer steers by, and the sanitizers report the
# first fault; the fuzz programs add the fuzzer's own main (fuzz/CMakeLists.txt).
if(ZEFO_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
endif()
