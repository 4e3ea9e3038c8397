// The program sees the environment of the Node.js process that runs it (#!env lines of scenarios,
// SDL_AUDIODRIVER, credentials), as the native program sees its own.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function() {
  Object.assign(ENV, process.env);
});
