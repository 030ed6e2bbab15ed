// The page's side of the frame loop, the screen's density and the sound's first gesture.
mergeInto(LibraryManager.library, {
  $sugarfallPage: {
    // A denser canvas costs the GPU's memory with the square of the ratio for no visible gain.
    maxPixelRatio: 3,
    sleeping: false,
    // Anything the player does, and anything the page is told, can give a sleeping game work.
    wakeEvents: ['pointerdown', 'pointerup', 'pointermove', 'pointercancel', 'mousedown', 'mouseup', 'mousemove',
                 'touchstart', 'touchmove', 'touchend', 'touchcancel', 'keydown', 'keyup', 'wheel', 'resize',
                 'visibilitychange', 'focus', 'blur'],
    wake: function() {
      if (!sugarfallPage.sleeping) return;
      sugarfallPage.sleeping = false;
      Browser.mainLoop.resume();
    },
    // A change of the screen's pixel ratio (a zoom, another monitor) reaches SDL as a resize.
    watchRatio: function() {
      var query = matchMedia('(resolution: ' + devicePixelRatio + 'dppx)');
      query.addEventListener('change', function() {
        window.dispatchEvent(new Event('resize'));
        sugarfallPage.watchRatio();
      }, { once: true });
    },
    // A phone held sideways: the page covers the game with the turn picture (shell.html,
    // class "sideways") and the game goes to the background.
    sidewaysQuery: '(orientation: landscape) and (max-height: 540px) and (hover: none)',
    turnPicture: '/res/web/turn_phone.png',
    showTurnPicture: function() {
      var image = document.getElementById('turn');
      if (!image || image.src) return;
      try {
        var bytes = FS.readFile(sugarfallPage.turnPicture);
        image.src = URL.createObjectURL(new Blob([bytes], { type: 'image/png' }));
      } catch (error) {
        err('page: cannot show "' + sugarfallPage.turnPicture + '" (' + error + '); the page is covered without it');
      }
    },
    // The page is covered from the start, the picture shown and the game told once it runs.
    running: false,
    sideways: null,
    applySideways: function() {
      var sideways = sugarfallPage.sideways.matches;
      document.documentElement.classList.toggle('sideways', sideways);
      if (!sugarfallPage.running) return;
      if (sideways) sugarfallPage.showTurnPicture();
      Module.ccall('sugarfall_page_covered', null, ['number'], [sideways ? 1 : 0]);
      sugarfallPage.wake();
    },
    watchSideways: function() {
      sugarfallPage.sideways = matchMedia(sugarfallPage.sidewaysQuery);
      sugarfallPage.sideways.addEventListener('change', sugarfallPage.applySideways);
      sugarfallPage.applySideways();
    },
    init: function() {
      sugarfallPage.wakeEvents.forEach(function(name) {
        window.addEventListener(name, sugarfallPage.wake, true);
      });
      sugarfallPage.watchRatio();
      sugarfallPage.watchSideways();
    },
  },

  emscripten_get_device_pixel_ratio__deps: ['$sugarfallPage'],
  emscripten_get_device_pixel_ratio: function() {
    var ratio = (typeof devicePixelRatio == 'number' && devicePixelRatio) || 1.0;
    return Math.min(ratio, sugarfallPage.maxPixelRatio);
  },

  // The browser lets sound start on a tap or a click that ends; a key such as Escape or the
  // start of a touch does not count, so every such gesture tries again until the sound runs.
  $autoResumeAudioContext: function(ctx) {
    var names = ['pointerup', 'touchend', 'click'];
    var resume = function() {
      if (ctx.state === 'suspended') ctx.resume();
      if (ctx.state !== 'running') return;
      names.forEach(function(name) { document.removeEventListener(name, resume, true); });
    };
    names.forEach(function(name) { document.addEventListener(name, resume, true); });
  },

  // The game runs: the page may cover it from now on.
  sugarfall_page_ready__deps: ['$sugarfallPage', '$FS'],
  sugarfall_page_ready: function() {
    sugarfallPage.running = true;
    sugarfallPage.applySideways();
  },

  // The game has nothing to do until the player or the page gives it something: the
  // animation frames stop until then.
  sugarfall_page_sleep__deps: ['$sugarfallPage', '$Browser'],
  sugarfall_page_sleep__postset: 'sugarfallPage.init();',
  sugarfall_page_sleep: function() {
    if (sugarfallPage.sleeping) return;
    sugarfallPage.sleeping = true;
    Browser.mainLoop.pause();
  },
});
