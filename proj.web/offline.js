// Keeps the game playable without the network (sw.js) and brings a new build in whole: when the
// site holds a newer build than the one this browser keeps, the new one is stored and takes over
// before the game's files load, and the page reloads from it. gasroomOffline.ready settles when
// the game may load; offline, or where there are no service workers, at once.
(function () {
  "use strict";
  // How long the check for a newer build may hold the start on a slow connection; past it the
  // kept build plays and the new one takes over on the next visit.
  var CHECK_MS = 8000;

  function status(text) {
    var line = document.getElementById("status-text");
    if (line) line.textContent = text;
  }

  function settleAfterUpdate(registration, resolve) {
    var taking = false;
    function takeOver(worker) {
      if (taking) return;
      taking = true;
      status("正在更新游戏……");
      navigator.serviceWorker.addEventListener("controllerchange", function () {
        location.reload();
      });
      worker.postMessage("take-over");
    }
    function follow(worker) {
      if (worker.state === "installed") {
        takeOver(worker);
        return;
      }
      status("正在下载新版本……");
      worker.addEventListener("statechange", function () {
        if (worker.state === "installed") takeOver(worker);
        // The new build could not be stored: the kept one plays.
        else if (worker.state === "redundant") resolve();
      });
    }
    if (registration.waiting) {
      follow(registration.waiting);
      return;
    }
    var timer = setTimeout(resolve, CHECK_MS);
    registration.update().then(function () {
      var next = registration.installing || registration.waiting;
      if (next) {
        clearTimeout(timer);
        follow(next);
      } else {
        resolve();
      }
    }, resolve);
  }

  var ready = new Promise(function (resolve) {
    if (!("serviceWorker" in navigator) || !window.isSecureContext) {
      resolve();
      return;
    }
    // A first visit plays from the network, and the worker stores the files only once the game
    // has all of them: on a slow network its download would hold the title back.
    if (!navigator.serviceWorker.controller) {
      resolve();
      return;
    }
    navigator.serviceWorker.register("sw.js").then(function (registration) {
      settleAfterUpdate(registration, resolve);
    }, function () {
      resolve();
    });
  });
  // Called by the page once every file of the game has arrived.
  function keep() {
    if (!("serviceWorker" in navigator) || !window.isSecureContext ||
        navigator.serviceWorker.controller) return;
    navigator.serviceWorker.register("sw.js").catch(function () {});
  }
  window.gasroomOffline = { ready: ready, keep: keep };
})();
