"""A local HTTP server for tests: answers by a rules file and records every request.

Usage: http_stub.py RULES.json LOG.jsonl
It listens on 127.0.0.1 on a free port and prints "PORT <n>" once ready. The rules file is read again for every
request, so a test can change the answers while the server runs:
  {"routes": {"/path": {"statuses": [503, 200], "location": "/b", "delay": 0.0, "body": "text"}}}
The n-th request to a path gets the n-th status (the last one repeats); the default is 200 with an empty body.
A hostile server's answers, per route: "headers" [[name, value]] written as they are (a value may hold a CR),
"pad_headers" n more headers of 1000 bytes each, "body_size" n bytes of "x" in place of the body (-1: without end,
until the client leaves or 1 GiB), "chunked" true to send the body chunked without a Content-Length.
"tls" {"cert": PEM, "key": PEM} at the top, read once at the start, serves https with that certificate.
Each request is appended to the log as one JSON line: method, path, query (the text after "?"), headers (pairs
in order), body (UTF-8 text) and body_hex.
"""
import json
import ssl
import sys
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

RULES, LOG = sys.argv[1], sys.argv[2]
LOCK = threading.Lock()
SEEN = {}


class Handler(BaseHTTPRequestHandler):
    def _serve(self):
        length = int(self.headers.get("Content-Length") or 0)
        body = self.rfile.read(length) if length > 0 else b""
        path = self.path.split("?", 1)[0]
        with LOCK:
            with open(RULES, encoding="utf-8") as f:
                route = json.load(f).get("routes", {}).get(path, {})
            index = SEEN.get(path, 0)
            SEEN[path] = index + 1
            with open(LOG, "a", encoding="utf-8") as f:
                f.write(json.dumps({"method": self.command, "path": path,
                                    "query": self.path.split("?", 1)[1] if "?" in self.path else "",
                                    "headers": [[k, v] for k, v in self.headers.items()],
                                    "body": body.decode("utf-8", "replace"), "body_hex": body.hex()}) + "\n")
        # Delays are capped so a stuck test cannot keep the server busy for long.
        time.sleep(min(float(route.get("delay", 0.0)), 10.0))
        statuses = route.get("statuses", [200])
        status = statuses[min(index, len(statuses) - 1)]
        payload = route.get("body", "").encode("utf-8")
        if "body_hex" in route:
            payload = bytes.fromhex(route["body_hex"])
        size = route.get("body_size")
        chunked = bool(route.get("chunked"))
        try:
            if chunked:
                # Chunks are HTTP/1.1's; the connection still ends with this answer.
                self.protocol_version = "HTTP/1.1"
                self.close_connection = True
            self.send_response(status)
            if "location" in route:
                self.send_header("Location", route["location"])
            for name, value in route.get("headers", []):
                # Written as they are: http.server checks no header value.
                self.send_header(name, value)
            for number in range(int(route.get("pad_headers", 0))):
                self.send_header("X-Pad-%d" % number, "p" * 1000)
            self.send_header("Content-Type", "text/plain")
            if chunked:
                self.send_header("Transfer-Encoding", "chunked")
                self.send_header("Connection", "close")
            else:
                self.send_header("Content-Length", str(len(payload) if size is None else max(size, 0)))
            self.end_headers()
            if size is None:
                if chunked:
                    self.wfile.write(b"%x\r\n%s\r\n0\r\n\r\n" % (len(payload), payload) if payload else b"0\r\n\r\n")
                else:
                    self.wfile.write(payload)
                return
            left = size if size >= 0 else 1 << 30
            piece = b"x" * 65536
            while left > 0:
                part = piece[:min(left, len(piece))]
                self.wfile.write(b"%x\r\n%s\r\n" % (len(part), part) if chunked else part)
                left -= len(part)
            if chunked:
                self.wfile.write(b"0\r\n\r\n")
        except (BrokenPipeError, ConnectionResetError, ssl.SSLError):
            pass

    do_GET = do_POST = do_PUT = do_DELETE = _serve

    def log_message(self, *args):
        pass


server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
server.daemon_threads = True
with open(RULES, encoding="utf-8") as f:
    tls = json.load(f).get("tls")
if tls:
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(tls["cert"], tls["key"])
    server.socket = context.wrap_socket(server.socket, server_side=True)
print("PORT %d" % server.server_address[1], flush=True)
server.serve_forever()
