// SDL's audio for the browser calls two helpers of emscripten's own library that nothing
// else asks for, so the link would leave them out: it resumes the page's audio with them
// and calls back into the mixer. Asking for this entry brings both in.
mergeInto(LibraryManager.library, {
  sugarfall_sdl_helpers__deps: ['$autoResumeAudioContext', '$dynCall'],
  sugarfall_sdl_helpers: function() {},
});
