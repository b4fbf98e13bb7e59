// The rest of the game's files: built into gasroom.js ahead of the runtime. Once the game runs
// (the title's files are in and the title is coming up), it fetches gasroom-rest.data, whose
// index gasroom-rest.json says where each file lies, and writes them all into the file system
// in one go, so the game finds either none of them or all. The engine reads the progress from
// Module.gasroomRest (engine/platform/FileArrivalWeb.cpp); the page is told of a failure.
Module["gasroomRest"] = { size: 0, arrived: 0, done: false, failed: false };

(function () {
  "use strict";
  var rest = Module["gasroomRest"];
  var ATTEMPTS = 3;

  // A fetch that answers, tried again after a pause when the network drops it or the server
  // fails; a file the server does not have is not asked for again.
  function fetchAnswer(url, attempt) {
    return fetch(url).then(function (response) {
      if (response.ok) return response;
      var error = new Error(url + ": " + response.status);
      error.final = response.status < 500;
      throw error;
    }).catch(function (error) {
      if (error.final || attempt + 1 >= ATTEMPTS) throw error;
      return new Promise(function (resolve) {
        setTimeout(resolve, 1000 * (attempt + 1));
      }).then(function () { return fetchAnswer(url, attempt + 1); });
    });
  }

  // The body, counted into rest.arrived as it comes.
  function readCounted(response) {
    var bytes = new Uint8Array(rest.size);
    var reader = response.body.getReader();
    function next() {
      return reader.read().then(function (part) {
        if (part.done) return bytes;
        if (rest.arrived + part.value.length > bytes.length) {
          throw new Error("gasroom-rest.data is larger than its index says");
        }
        bytes.set(part.value, rest.arrived);
        rest.arrived += part.value.length;
        return next();
      });
    }
    return next();
  }

  function writeFiles(index, bytes) {
    if (rest.arrived !== index.size) {
      throw new Error("gasroom-rest.data is shorter than its index says");
    }
    index.files.forEach(function (file) {
      var folder = file.path.substring(0, file.path.lastIndexOf("/"));
      if (folder) FS.mkdirTree(folder);
      FS.writeFile(file.path, bytes.subarray(file.start, file.end));
    });
    rest.done = true;
    var page = Module["gasroomPage"];
    if (page && page.filesArrived) page.filesArrived();
  }

  function load() {
    var index;
    fetchAnswer("gasroom-rest.json", 0).then(function (response) {
      return response.json();
    }).then(function (answer) {
      index = answer;
      rest.size = index.size;
      return fetchAnswer("gasroom-rest.data", 0);
    }).then(readCounted).then(function (bytes) {
      writeFiles(index, bytes);
    }).catch(function (error) {
      rest.failed = true;
      err("gasroom: the rest of the game's files did not arrive: " + error.message);
      var page = Module["gasroomPage"];
      if (page && page.loadFailed) page.loadFailed();
    });
  }

  Module["postRun"] = [].concat(Module["postRun"] || [], load);
})();
