// Writes the body of the edited document in the form that the comment cleaner reads: tag names in
// capitals, a link's href as its first attribute, each paragraph after a CR LF (the first one
// excepted), and opaque colours in styles as #rrggbb after upper-case property names. The cleaner
// puts a style between single quotes, so a single quote in one is written "&#39;". Text keeps
// its characters; only "&", "<", ">" and the no-break space are written as entities.
(function () {
  const kVoid = new Set(['AREA', 'BASE', 'BR', 'COL', 'EMBED', 'HR', 'IMG', 'INPUT', 'LINK',
                         'META', 'PARAM', 'SOURCE', 'TRACK', 'WBR']);
  const kRawText = new Set(['SCRIPT', 'STYLE', 'XMP', 'IFRAME', 'NOEMBED', 'NOFRAMES']);

  function Text(text) {
    return text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;')
        .replace(/\u00a0/g, '&nbsp;');
  }

  function AttributeValue(value) {
    return value.replace(/&/g, '&amp;').replace(/"/g, '&quot;').replace(/</g, '&lt;')
        .replace(/>/g, '&gt;');
  }

  function Hex(part) {
    return Math.min(255, Number(part)).toString(16).padStart(2, '0');
  }

  // A colour that lets the background through keeps its own form.
  function Colours(value) {
    return value.replace(
        /rgba?\(\s*(\d+)\s*,\s*(\d+)\s*,\s*(\d+)\s*(?:,\s*([\d.]+%?)\s*)?\)/g,
        (all, red, green, blue, alpha) => {
          const opaque = alpha === undefined ||
                         parseFloat(alpha) >= (alpha.endsWith('%') ? 100 : 1);
          return opaque ? '#' + Hex(red) + Hex(green) + Hex(blue) : all;
        });
  }

  // The declarations of a style; a ";" in a quoted text or in brackets, as in url(data:...),
  // is part of its value.
  function Declarations(text) {
    const declarations = [];
    let start = 0;
    let depth = 0;
    let quote = null;
    for (let at = 0; at < text.length; ++at) {
      const c = text[at];
      if (quote !== null) {
        if (c === '\\') ++at;
        else if (c === quote) quote = null;
      } else if (c === '"' || c === "'") {
        quote = c;
      } else if (c === '(') {
        ++depth;
      } else if (c === ')') {
        if (depth > 0) --depth;
      } else if (c === ';' && depth === 0) {
        declarations.push(text.slice(start, at));
        start = at + 1;
      }
    }
    declarations.push(text.slice(start));
    return declarations;
  }

  function Style(text) {
    const declarations = [];
    for (const declaration of Declarations(text)) {
      const colon = declaration.indexOf(':');
      if (colon < 0) continue;
      const name = declaration.slice(0, colon).trim().toUpperCase();
      const value = Colours(declaration.slice(colon + 1).trim());
      if (name === '') continue;
      const written = name + ': ' + value;
      if (name === 'BACKGROUND-COLOR') declarations.unshift(written);
      else declarations.push(written);
    }
    return declarations.join('; ');
  }

  function Attributes(element) {
    const attributes = Array.from(element.attributes);
    attributes.sort((a, b) => (b.name === 'href') - (a.name === 'href'));
    let written = '';
    for (const attribute of attributes) {
      const value = attribute.name === 'style'
          ? AttributeValue(Style(attribute.value)).replace(/'/g, '&#39;')
          : AttributeValue(attribute.value);
      written += ' ' + attribute.name + '="' + value + '"';
    }
    return written;
  }

  function Element(element, first) {
    const name = element.tagName.toUpperCase();
    let written = name === 'P' && !first ? '\r\n' : '';
    written += '<' + name + Attributes(element) + '>';
    if (kVoid.has(name)) return written;
    if (kRawText.has(name)) {
      written += element.textContent;
    } else {
      written += Children(element);
    }
    return written + '</' + name + '>';
  }

  function Children(parent) {
    let written = '';
    for (const node of parent.childNodes) {
      const first = parent === document.body && written === '';
      if (node.nodeType === Node.TEXT_NODE) written += Text(node.data);
      else if (node.nodeType === Node.ELEMENT_NODE) written += Element(node, first);
      else if (node.nodeType === Node.COMMENT_NODE) written += '<!--' + node.data + '-->';
    }
    return written;
  }

  return document.body ? '<BODY>' + Children(document.body) + '</BODY>' : null;
})()
