// Reads the tour's configuration into plain objects, and the action calls into names and
// arguments, exactly as the publisher writes them.
(function (root, factory) {
  if (typeof module === "object" && module.exports) module.exports = factory();
  else root.QMConfig = factory();
})(this, function () {
  "use strict";

  const BLOCK = 26;
  const KEY = [3, 10, 17, 24, 5, 12, 19, 0, 7, 14, 21, 2, 9, 16, 23, 4, 11, 18, 25, 6, 13, 20,
               1, 8, 15, 22];

  // The publisher gathered the bytes of each full block that has a byte after it by the
  // key; the bytes are UTF-8.
  function unscramble(text) {
    const len = text.length;
    const bytes = new Uint8Array(len);
    for (let i = 0; i < len; i += 1) bytes[i] = text.charCodeAt(i) & 255;
    let permuted = 0;
    while (permuted < len - BLOCK) permuted += BLOCK;
    const out = new Uint8Array(bytes);
    for (let start = 0; start < permuted; start += BLOCK) {
      for (let k = 0; k < BLOCK; k += 1) out[start + KEY[k]] = bytes[start + k];
    }
    return new TextDecoder("utf-8").decode(out);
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

  // "x,y,width,height"; on a panorama x and y are the pan and tilt in degrees.
  function rectText(text) {
    const parts = numbers(text);
    if (!parts || parts.length !== 4) return null;
    return { x: parts[0], y: parts[1], width: parts[2], height: parts[3] };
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

  return { unscramble: unscramble, parse: parse, parseCalls: parseCalls, colourText: colourText,
           rectText: rectText, Node: Node };
});
