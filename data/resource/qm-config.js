// Reads the tour's configuration into plain objects, and the action calls into names and
// arguments, exactly as the publisher writes them.
(function (root, factory) {
  if (typeof module === "object" && module.exports) module.exports = factory();
  else root.QMConfig = factory();
})(this, function () {
  "use strict";

  const BLOCK = 26;
  const STRETCH = BLOCK * 512;
  const KEY = [3, 10, 17, 24, 5, 12, 19, 0, 7, 14, 21, 2, 9, 16, 23, 4, 11, 18, 25, 6, 13, 20,
               1, 8, 15, 22];

  // The Flash form also mixed each byte with the byte of this table at its place in its
  // block.
  const MIX = [0x5a, 0x3c, 0x96, 0xe1, 0x27, 0x8b, 0x4d, 0xf0, 0x19, 0xa6, 0x72, 0xc3, 0x0e,
               0xb5, 0x64, 0xd8, 0x31, 0x9f, 0x46, 0xea, 0x2b, 0x87, 0x5c, 0xf3, 0x18, 0x6d];

  // Only full blocks that have a byte after them were permuted.
  function permutedLength(len) {
    let permuted = 0;
    while (permuted < len - BLOCK) permuted += BLOCK;
    return permuted;
  }

  // The publisher gathered the bytes of each full block that has a byte after it by the
  // key; the bytes are UTF-8.
  // Unscrambles the text a stretch at a time, so that a reader that wants its beginning
  // first does not wait for the rest. through(marker, after) gives the text through the
  // first marker after the first `after` (or the whole text); whole() all of it.
  function unscrambler(text) {
    const decoder = new TextDecoder("utf-8");
    const permuted = permutedLength(text.length);
    let done = 0;
    let decoded = "";
    function extend() {
      const to = Math.min(text.length, done + STRETCH);
      const out = new Uint8Array(to - done);
      for (let start = done; start < Math.min(to, permuted); start += BLOCK) {
        for (let k = 0; k < BLOCK; k += 1) out[start - done + KEY[k]] = text.charCodeAt(start + k) & 255;
      }
      for (let i = Math.max(done, permuted); i < to; i += 1) out[i - done] = text.charCodeAt(i) & 255;
      done = to;
      // A character cut by the stretch's end is kept until the next stretch.
      decoded += decoder.decode(out, { stream: done < text.length });
    }
    return {
      through: function (marker, after) {
        for (;;) {
          const from = after === undefined ? 0 : decoded.indexOf(after);
          const at = from < 0 ? -1 : decoded.indexOf(marker, from);
          if (at >= 0) return decoded.slice(0, at + marker.length);
          if (done === text.length) return decoded;
          extend();
        }
      },
      whole: function () {
        while (done < text.length) extend();
        return decoded;
      },
    };
  }

  function unscramble(text) {
    return unscrambler(text).whole();
  }

  // The Flash form's bytes (a Uint8Array, already inflated): the publisher spread each
  // block's bytes by the key, then mixed them; the first `count` bytes only, when given
  // (a scene picture scrambles its head alone). Gives the bytes.
  function unscrambleFlashBytes(bytes, count) {
    const len = count === undefined ? bytes.length : Math.min(count, bytes.length);
    const mixed = new Uint8Array(len);
    for (let i = 0; i < len; i += 1) mixed[i] = bytes[i] ^ MIX[i % BLOCK];
    const permuted = permutedLength(len);
    const out = new Uint8Array(bytes);
    out.set(mixed);
    for (let start = 0; start < permuted; start += BLOCK) {
      for (let k = 0; k < BLOCK; k += 1) out[start + k] = mixed[start + KEY[k]];
    }
    return out;
  }

  // The Flash form's configuration text.
  function unscrambleFlash(bytes) {
    return new TextDecoder("utf-8").decode(unscrambleFlashBytes(bytes));
  }

  function numbers(text) {
    const parts = text.split(",").map(function (part) { return part.trim(); });
    if (parts.some(function (part) { return part === "" || Number.isNaN(Number(part)); })) return null;
    return parts.map(Number);
  }

  // The publisher's colour text is "alpha,red,green,blue", each 0..255; null when it is
  // not one.
  function colourText(text) {
    const parts = numbers(text);
    if (!parts || parts.length !== 4) return null;
    const [a, r, g, b] = parts;
    return "rgba(" + r + "," + g + "," + b + "," + Math.round((a / 255) * 1000) / 1000 + ")";
  }

  // "x,y,width,height"; on a panorama x and y are the pan and tilt in degrees. A hotspot of
  // a map adds its marker's view text and values after them, which the player leaves.
  function rectText(text) {
    const parts = numbers(text.split(",").slice(0, 4).join(","));
    if (!parts || parts.length !== 4) return null;
    return { x: parts[0], y: parts[1], width: parts[2], height: parts[3] };
  }

  // A polygon's vertices "first,second_first,second…": pan and tilt on a scene, pixels of
  // the picture on a map, longitude and latitude on the online map. Null when a pair is not
  // two numbers.
  function pointsText(text) {
    const pairs = text.split("_").filter(Boolean).map(numbers);
    if (pairs.some(function (pair) { return !pair || pair.length !== 2; })) return null;
    return pairs;
  }

  class Node {
    constructor(element) {
      this.element = element;
      this.name = element.nodeName;
    }

    attr(name) {
      return this.element.getAttribute(name);
    }

    text() {
      return (this.element.textContent || "").trim();
    }

    children(name) {
      const out = [];
      for (let c = this.element.firstChild; c; c = c.nextSibling) {
        if (c.nodeType === 1 && (name === undefined || c.nodeName === name)) out.push(new Node(c));
      }
      return out;
    }

    child(name) {
      for (let c = this.element.firstChild; c; c = c.nextSibling) {
        if (c.nodeType === 1 && c.nodeName === name) return new Node(c);
      }
      return null;
    }

    string(name, def) {
      const c = this.child(name);
      return c ? c.text() : def;
    }

    number(name, def) {
      const c = this.child(name);
      const text = c ? c.text() : "";
      const n = Number(text);
      return text === "" || Number.isNaN(n) ? def : n;
    }

    bool(name, def) {
      const c = this.child(name);
      if (!c) return def;
      const text = c.text().toLowerCase();
      if (text === "true" || text === "yes" || text === "1") return true;
      if (text === "false" || text === "no" || text === "0") return false;
      return def;
    }

    colour(name, def) {
      return colourText(this.string(name, "")) || def;
    }

    rect(name) {
      return rectText(this.string(name, ""));
    }

    points(name) {
      return pointsText(this.string(name, ""));
    }
  }

  // Browsers mark a fault with a "parsererror" element; the Node tests' parser throws.
  function readXml(text, DOMParserClass) {
    const Parser = DOMParserClass || globalThis.DOMParser;
    return new Parser({ onError: function (level, message) {
      if (level !== "warning") throw new Error(message);
    } }).parseFromString(text, "text/xml");
  }

  function parse(xmlText, DOMParserClass) {
    let doc;
    try {
      doc = readXml(xmlText, DOMParserClass);
    } catch (error) {
      throw new Error("The configuration is not readable XML: " + String(error.message || error).split("\n")[0]);
    }
    const rootElement = doc && doc.documentElement;
    if (!rootElement || doc.getElementsByTagName("parsererror").length > 0) {
      throw new Error("The configuration is not readable XML.");
    }
    if (rootElement.nodeName !== "Root") {
      throw new Error("The configuration's root is \"" + rootElement.nodeName + "\", not \"Root\".");
    }
    return new Node(rootElement);
  }

  // The tour's first scene node, read from its own piece of the configuration's text so
  // that its pictures can be asked for before the whole configuration is read; null when
  // that piece is not there or not readable.
  function firstScene(xmlText, DOMParserClass) {
    const set = xmlText.indexOf("<SceneSet>");
    const start = set < 0 ? -1 : xmlText.indexOf("<Scene>", set);
    const end = start < 0 ? -1 : xmlText.indexOf("</Scene>", start);
    if (end < 0) return null;
    try {
      const doc = readXml(xmlText.slice(start, end + "</Scene>".length), DOMParserClass);
      const element = doc && doc.documentElement;
      if (!element || element.nodeName !== "Scene" || doc.getElementsByTagName("parsererror").length > 0) return null;
      return new Node(element);
    } catch (error) {
      return null;
    }
  }

  // Whether the place lies inside a CDATA section or a comment, where a tag is only text.
  function quoted(text, at) {
    return text.lastIndexOf("<![CDATA[", at) > text.lastIndexOf("]]>", at) ||
      text.lastIndexOf("<!--", at) > text.lastIndexOf("-->", at);
  }

  // The configuration without its popup windows, the last children of the main window's
  // widget container, after the scene viewer.
  function withoutPopups(xmlText) {
    const main = xmlText.indexOf("<QMMainWindow>");
    const container = main < 0 ? -1 : xmlText.indexOf("<QMUIContainer>", main);
    const popup = container < 0 ? -1 : xmlText.indexOf("<QMUIContainer>", container + 1);
    const viewer = xmlText.indexOf("</QMSceneViewer>", container);
    const end = popup < 0 ? -1 : xmlText.indexOf("</QMMainWindow>", popup);
    const close = end < 0 ? -1 : xmlText.lastIndexOf("</QMUIContainer>", end);
    if (close < popup || viewer < 0 || viewer > popup ||
        [main, popup, close].some(function (at) { return quoted(xmlText, at); })) return xmlText;
    return xmlText.slice(0, popup) + xmlText.slice(close);
  }

  // The part of the configuration that the first frame needs: the text through its scenes
  // (the maps, the online map and the movies come after them) without the popup windows,
  // which most of a big tour's text is. The text as far as it can be cut where they are
  // not where the publisher puts them.
  function firstFramePart(xmlText) {
    const end = xmlText.indexOf("</SceneSet>");
    const scenes = end < 0 || quoted(xmlText, end) ? xmlText
      : xmlText.slice(0, end + "</SceneSet>".length) + "</Root>";
    return withoutPopups(scenes);
  }

  // The mail block: <mailTo><address>..</address><subject><![CDATA[..]]></subject>
  // <body><![CDATA[..]]></body></mailTo>, the body's line ends as %0d and %0a.
  function parseMail(text, DOMParserClass) {
    let mail;
    try {
      mail = readXml(text, DOMParserClass).documentElement;
    } catch (error) {
      mail = null;
    }
    if (!mail || mail.nodeName !== "mailTo" || mail.getElementsByTagName("parsererror").length > 0) {
      throw new Error("The mail call is not readable: " + text);
    }
    const node = new Node(mail);
    function raw(name) {
      const c = node.child(name);
      return c ? c.element.textContent : "";
    }
    return { name: "mailTo", args: [raw("address").trim(), raw("subject"), raw("body")] };
  }

  // Calls as "name(arg,arg)", one after another; in an argument "\" escapes the next
  // character, so "\,", "\(", "\)" and "\\" stand for themselves.
  function parseCalls(text, DOMParserClass) {
    const source = String(text).trim();
    if (source.startsWith("<mailTo>")) return [parseMail(source, DOMParserClass)];
    // The publisher writes the author's script into its call as it stands, unescaped.
    const script = /^executeScript\(([\s\S]*)\)$/.exec(source);
    if (script) return [{ name: "executeScript", args: [script[1]] }];
    const calls = [];
    let at = 0;
    function fail(what) {
      throw new Error("The action \"" + source + "\" is not readable: " + what + ".");
    }
    while (at < source.length) {
      while (at < source.length && /[\s;]/.test(source[at])) at += 1;
      if (at >= source.length) break;
      const open = source.indexOf("(", at);
      if (open < 0) fail("no opening parenthesis");
      const name = source.slice(at, open).trim();
      if (!/^[A-Za-z_][A-Za-z0-9_]*$/.test(name)) fail("no call name");
      at = open + 1;
      const args = [];
      let arg = "";
      let closed = false;
      while (at < source.length) {
        const c = source[at];
        if (c === "\\") {
          if (at + 1 >= source.length) fail("a lone backslash at the end");
          arg += source[at + 1];
          at += 2;
        } else if (c === ",") {
          args.push(arg);
          arg = "";
          at += 1;
        } else if (c === ")") {
          at += 1;
          closed = true;
          break;
        } else if (c === "(") {
          fail("an unescaped parenthesis");
        } else {
          arg += c;
          at += 1;
        }
      }
      if (!closed) fail("no closing parenthesis");
      if (args.length > 0 || arg !== "") args.push(arg);
      calls.push({ name: name, args: args });
    }
    return calls;
  }

  return { unscramble: unscramble, unscrambler: unscrambler, unscrambleFlash: unscrambleFlash,
           unscrambleFlashBytes: unscrambleFlashBytes, parse: parse, firstScene: firstScene,
           firstFramePart: firstFramePart, parseCalls: parseCalls, colourText: colourText,
           rectText: rectText, pointsText: pointsText, Node: Node };
});
