// The game's own script in a playable page: it draws the page's skip, close and information controls with
// their countdowns, which the game drives by calling the functions below, and sends the player's choices
// back as messages of the game's scheme (close_ad, skip_ad, open_info, cta_clicked).
(function () {
  "use strict";
  if (window.vantrelPage) return;

  var HOST_TYPES = ["pellomar"];
  var app = (window.app = window.app || { type: "" });

  function send(path) {
    var url = "vantrel://" + path;
    if (window.mraidbridge && window.mraidbridge.send) window.mraidbridge.send(url);
    else if (window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.vantrel)
      window.webkit.messageHandlers.vantrel.postMessage(url);
  }

  var layer = null;
  var size = { width: window.innerWidth, height: window.innerHeight };

  function css(element, rules) { for (var key in rules) element.style[key] = rules[key]; return element; }
  function ensureLayer() {
    if (layer && document.body && document.body.contains(layer)) return layer;
    layer = css(document.createElement("div"), {
      position: "fixed", left: "0", top: "0", width: "100%", height: "100%", pointerEvents: "none",
      zIndex: "2147483647", fontFamily: "sans-serif"
    });
    layer.id = "vantrel-controls";
    (document.body || document.documentElement).appendChild(layer);
    return layer;
  }
  function control(id, corner, label) {
    var existing = document.getElementById(id);
    if (existing) return existing;
    var scale = Math.max(0.6, Math.min(2.5, size.width / 540));
    var element = css(document.createElement("div"), {
      position: "absolute", width: 56 * scale + "px", height: 56 * scale + "px", lineHeight: 56 * scale + "px",
      borderRadius: "50%", background: "rgba(13,15,26,0.72)", color: "#fff", textAlign: "center",
      fontSize: 26 * scale + "px", fontWeight: "bold", pointerEvents: "auto", cursor: "pointer", userSelect: "none"
    });
    css(element, corner(16 * scale));
    element.id = id;
    element.textContent = label;
    ensureLayer().appendChild(element);
    return element;
  }

  // A countdown that becomes a button when it runs out; it stands still while stopped.
  function Countdown(id, corner, glyph, message) {
    this.id = id; this.corner = corner; this.glyph = glyph; this.message = message;
    this.initial = 0; this.remaining = 0; this.running = false; this.timer = null; this.element = null;
  }
  Countdown.prototype.draw = function () {
    if (!this.element) return;
    var done = this.remaining <= 0;
    this.element.textContent = done ? this.glyph : String(Math.ceil(this.remaining));
    this.element.dataset.ready = done ? "true" : "false";
    this.element.style.opacity = done ? "1" : "0.8";
  };
  Countdown.prototype.init = function () {
    var self = this;
    this.element = control(this.id, this.corner, "");
    this.element.onclick = function (event) {
      event.stopPropagation();
      if (self.remaining <= 0) send(self.message);
    };
    this.draw();
  };
  Countdown.prototype.start = function () {
    var self = this;
    this.running = true;
    if (this.timer) return;
    this.timer = setInterval(function () {
      if (!self.running) return;
      self.remaining = Math.max(0, self.remaining - 1);
      self.draw();
      if (self.remaining <= 0) { clearInterval(self.timer); self.timer = null; self.running = false; }
    }, 1000);
  };
  Countdown.prototype.stop = function () { this.running = false; };

  var close = new Countdown("vantrel-close", function (m) { return { right: m + "px", top: m + "px" }; },
                            "\u2715", "close_ad");
  var skip = new Countdown("vantrel-skip", function (m) { return { left: m + "px", top: m + "px" }; },
                           "\u23ED", "skip_ad");

  window.setSize = function (width, height) {
    size = { width: width, height: height };
    if (window.mraidbridge) window.mraidbridge.notifySizeChangeEvent(width, height);
  };
  window.setTimeInitial = function (seconds) { close.initial = seconds; };
  window.setCloseTimeRemaining = function (seconds) { close.remaining = seconds; close.draw(); };
  window.startCloseTimer = function () { if (close.remaining > 0) close.start(); };
  window.initCloseTimer = function () { close.init(); };
  window.setSkipTimeInitial = function (seconds) { skip.initial = seconds; };
  window.setSkipTimeRemaining = function (seconds) { skip.remaining = seconds; skip.draw(); };
  window.startSkipTimer = function () { if (skip.remaining > 0) skip.start(); };
  window.initSkipTimer = function () { skip.init(); };
  window.stopTimer = function () { close.stop(); };
  window.stopSkipTimer = function () { skip.stop(); };
  window.initInfoButton = function () {
    var info = control("vantrel-info", function (m) { return { right: m + "px", bottom: m + "px" }; }, "i");
    info.onclick = function (event) { event.stopPropagation(); send("open_info"); };
  };

  // What a playable page calls for its own buttons.
  window.vantrelPage = {
    get hostAccepted() { return HOST_TYPES.indexOf((window.app || app).type) >= 0; },
    ctaClicked: function () { send("cta_clicked"); },
    close: function () { send("close_ad"); },
    skip: function () { send("skip_ad"); }
  };
})();
