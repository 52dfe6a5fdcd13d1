// The advertising bridge a playable page expects of its host: the `mraid` object and the host's side of
// it, `window.mraidbridge`, through which the game reports the advert's state. Calls that need the game
// become messages of the "mraid" scheme (open) or of the game's own scheme (close).
(function () {
  "use strict";
  if (window.mraid && window.mraidbridge) return;

  window.app = window.app || { type: "" };

  var STATES = { LOADING: "loading", DEFAULT: "default", EXPANDED: "expanded", RESIZED: "resized", HIDDEN: "hidden" };
  var PLACEMENT_TYPES = { INLINE: "inline", INTERSTITIAL: "interstitial" };
  var EVENTS = { READY: "ready", ERROR: "error", STATECHANGE: "stateChange", VIEWABLECHANGE: "viewableChange",
                 SIZECHANGE: "sizeChange" };

  var state = STATES.LOADING;
  var placementType = PLACEMENT_TYPES.INLINE;
  var viewable = false;
  var listeners = {};

  // Messages leave through the game's message handler; a page opened elsewhere gets them queued as
  // navigations, one a tick, since two in one tick would arrive as the last alone.
  var queue = [];
  function send(url) {
    var handlers = window.webkit && window.webkit.messageHandlers;
    if (handlers && handlers.vantrel) {
      handlers.vantrel.postMessage(url);
      return;
    }
    queue.push(url);
    if (queue.length === 1) drain();
  }
  function drain() {
    if (!queue.length) return;
    window.location.href = queue[0];
    setTimeout(function () { queue.shift(); drain(); }, 0);
  }

  function fire(event, args) {
    (listeners[event] || []).slice().forEach(function (listener) {
      try { listener.apply(null, args || []); } catch (e) { console.error(e); }
    });
  }

  window.mraid = {
    STATES: STATES,
    PLACEMENT_TYPES: PLACEMENT_TYPES,
    EVENTS: EVENTS,
    INLINE: PLACEMENT_TYPES.INLINE,
    INTERSTITIAL: PLACEMENT_TYPES.INTERSTITIAL,
    getVersion: function () { return "2.0"; },
    getState: function () { return state; },
    getPlacementType: function () { return placementType; },
    isViewable: function () { return viewable; },
    addEventListener: function (event, listener) {
      (listeners[event] = listeners[event] || []).push(listener);
    },
    removeEventListener: function (event, listener) {
      var list = listeners[event] || [];
      if (!listener) { listeners[event] = []; return; }
      var at = list.lastIndexOf(listener);
      if (at >= 0) list.splice(at, 1);
    },
    open: function (url) { send("mraid://open?url=" + encodeURIComponent(url || "")); },
    close: function () { send("vantrel://close_ad"); },
    useCustomClose: function () {},
    expand: function () {},
    getMaxSize: function () { return { width: window.innerWidth, height: window.innerHeight }; },
    getScreenSize: function () { return { width: window.screen.width, height: window.screen.height }; },
    supports: function () { return false; }
  };

  window.mraidbridge = {
    setState: function (value) { state = value; },
    setPlacementType: function (value) { placementType = value; },
    setIsViewable: function (value) { viewable = !!value; },
    notifyStateChangeEvent: function () { fire(EVENTS.STATECHANGE, [state]); },
    notifyViewableChangeEvent: function () { fire(EVENTS.VIEWABLECHANGE, [viewable]); },
    notifySizeChangeEvent: function (width, height) { fire(EVENTS.SIZECHANGE, [width, height]); },
    fireReadyEvent: function () { fire(EVENTS.READY); },
    send: send
  };
})();
