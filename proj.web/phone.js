// What a phone (and a page embedding the game) needs beyond the game's own loop: sound that
// starts on the first tap, silence while the tab is hidden, and the on-screen keyboard for the
// name field. Loaded after the page's script, which made Module and its page bridge.
(function () {
  "use strict";
  var canvas = document.getElementById("canvas");
  var field = document.getElementById("text-input");
  var page = window.Module && Module.gasroomPage;
  if (!canvas || !field || !page) return;

  function audio() {
    return window.Module && Module.SDL2 && Module.SDL2.audioContext;
  }

  // Sound may start only inside a gesture the browser counts: a touch's end, a pointer's or
  // mouse's release, a click, a key. SDL tries on a touch's start, which does not count, and
  // then stops trying; this tries on every such gesture until the sound runs.
  var heldWhileHidden = false;
  function unlock() {
    var context = audio();
    if (context && context.state === "suspended" && !document.hidden && !heldWhileHidden) {
      context.resume();
    }
  }
  ["touchend", "pointerup", "click", "keydown"].forEach(function (type) {
    window.addEventListener(type, unlock, true);
  });

  // The game stops while its tab is hidden; so does its sound, and it goes on where it was.
  document.addEventListener("visibilitychange", function () {
    var context = audio();
    if (!context) return;
    if (document.hidden) {
      if (context.state === "running") {
        heldWhileHidden = true;
        context.suspend();
      }
    } else if (heldWhileHidden) {
      heldWhileHidden = false;
      context.resume();
    }
  });

  // Phones show their keyboard only for a focus given inside the tap's own handler; the game
  // opens its field a frame later. A tap on the offered field focuses the page's at once.
  var offered = null;
  page.offerTextInput = function (x, y, width, height) {
    offered = width > 0 && height > 0 ? { x: x, y: y, width: width, height: height } : null;
  };
  function onField(event) {
    if (!offered) return false;
    var box = canvas.getBoundingClientRect();
    var x = event.clientX - box.left;
    var y = event.clientY - box.top;
    return x >= offered.x && x <= offered.x + offered.width &&
        y >= offered.y && y <= offered.y + offered.height;
  }
  // As the game's field opens: pressed and let go on it.
  var pressedOnField = false;
  canvas.addEventListener("pointerdown", function (event) {
    pressedOnField = onField(event);
  });
  canvas.addEventListener("pointerup", function (event) {
    if (pressedOnField && onField(event)) field.focus({ preventScroll: true });
    pressedOnField = false;
  });
})();
