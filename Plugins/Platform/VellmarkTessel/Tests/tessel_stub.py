"""A stand-in of the remote configuration and asset service, for tests and for trying `trekwood tessel` by hand.

Usage: tessel_stub.py RULES.json LOG.jsonl
Listens on 127.0.0.1 on a free port and prints "PORT <n>" once ready, then serves until interrupted. Every request
is appended to LOG as one JSON line (method, path, headers, body, body_hex). RULES is read again for every request;
"{self}" in a text stands for this server's own address (http://127.0.0.1:<port>). Keys, all optional:
  "datacenters":  JSON answer of GET /config/<client>/datacenters        (default [{"name": "eu-west"}])
  "services":     JSON answer of GET /config/<client>/datacenters/<dc>/urls
                  (default {"tessel": "{self}/", "game-data": "https://data.example/", "status": "ok"})
  "asset_url":    text answer of GET /v1/assets/<client>/<asset>/url     (default "{self}/files/<asset>")
  "files":        {"<asset>": {"body": text, "etag": text or null, "status": n, "delay": s, "drop": bool,
                               "body_size": n}}
                  served at GET /files/<asset> ("body_size": n bytes of "x" in place of the body); an
                  "If-None-Match" equal to the etag gets 304. Beside them it
                  serves a small "globalStats.json" (version 2, one metric), as the game's start-up asks for,
                  unless RULES gives its own
  "status":       {"<path>": n} answers that path with status n and an empty body
  "delays":       {"<path>": s} waits s seconds (at most 10) before answering that path
Anything else is 404.

Exit codes: 0 stopped by an interrupt (Ctrl-C), 1 RULES does not read as a JSON object or LOG cannot be written,
2 bad usage.
"""
import argparse
import json
import socket
import sys
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import unquote

RULES = LOG = None
LOCK = threading.Lock()
# The global statistics the game's start-up downloads, so that a run against the default rules goes through.
DEFAULT_FILES = {"globalStats.json": {
    "body": json.dumps({"version": 2, "metrics": {"MoneySpent": {"TimeSpan": "Total", "Value": 1250}},
                        "community_goal": []}),
    "etag": "\"sample-1\""}}


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def _answer(self, status, body=b"", headers=()):
        self.send_response(status)
        for name, value in headers:
            self.send_header(name, value)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        if body and status != 304:
            self.wfile.write(body)

    def _stream(self, status, size, headers):
        self.send_response(status)
        for name, value in headers:
            self.send_header(name, value)
        self.send_header("Content-Length", str(size))
        self.end_headers()
        piece = b"x" * 65536
        while size > 0:
            self.wfile.write(piece[:min(size, len(piece))])
            size -= len(piece)

    def do_GET(self):
        path = self.path.split("?", 1)[0]
        with LOCK:
            with open(RULES, encoding="utf-8") as f:
                rules = json.load(f)
            with open(LOG, "a", encoding="utf-8") as f:
                f.write(json.dumps({"method": self.command, "path": path,
                                    "headers": [[k, v] for k, v in self.headers.items()],
                                    "body": "", "body_hex": ""}) + "\n")
        me = "http://127.0.0.1:%d" % self.server.server_address[1]
        fill = lambda text: text.replace("{self}", me)
        parts = [unquote(p) for p in path.split("/")[1:]]
        time.sleep(min(float(rules.get("delays", {}).get(path, 0.0)), 10.0))
        try:
            if path in rules.get("status", {}):
                self._answer(rules["status"][path])
            elif len(parts) == 3 and parts[0] == "config" and parts[2] == "datacenters":
                answer = rules.get("datacenters", [{"name": "eu-west"}])
                self._answer(200, json.dumps(answer).encode())
            elif len(parts) == 5 and parts[0] == "config" and parts[2] == "datacenters" and parts[4] == "urls":
                answer = rules.get("services", {"tessel": "{self}/", "game-data": "https://data.example/",
                                                "status": "ok"})
                self._answer(200, fill(json.dumps(answer)).encode())
            elif len(parts) >= 5 and parts[0] == "v1" and parts[1] == "assets" and parts[-1] == "url":
                asset = "/".join(parts[3:-1])
                self._answer(200, fill(rules.get("asset_url", "{self}/files/" + asset)).encode())
            elif len(parts) >= 2 and parts[0] == "files":
                rule = dict(DEFAULT_FILES, **rules.get("files", {})).get("/".join(parts[1:]))
                if rule is None:
                    self._answer(404)
                    return
                time.sleep(min(float(rule.get("delay", 0.0)), 10.0))
                if rule.get("drop"):
                    # Closes the connection without an answer.
                    self.connection.shutdown(socket.SHUT_RDWR)
                    return
                etag = rule.get("etag")
                if etag is not None and self.headers.get("If-None-Match") == etag:
                    self._answer(304, headers=[("ETag", etag)])
                    return
                headers = [("ETag", etag)] if etag is not None else []
                if "body_size" in rule:
                    self._stream(rule.get("status", 200), int(rule["body_size"]), headers)
                    return
                self._answer(rule.get("status", 200), rule.get("body", "").encode(), headers)
            else:
                self._answer(404)
        except (BrokenPipeError, ConnectionResetError, OSError):
            pass

    def log_message(self, *args):
        pass


def main():
    global RULES, LOG
    parser = argparse.ArgumentParser(
        description=__doc__.split("\n\n", 1)[0],
        epilog=__doc__.split("\n", 3)[3], formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("rules", metavar="RULES.json", help="the answers to give, read again for every request")
    parser.add_argument("log", metavar="LOG.jsonl", help="every request is appended here, one JSON line each")
    arguments = parser.parse_args()
    RULES, LOG = arguments.rules, arguments.log
    try:
        with open(RULES, encoding="utf-8") as f:
            if not isinstance(json.load(f), dict):
                raise ValueError("not a JSON object")
        with open(LOG, "a", encoding="utf-8"):
            pass
    except (OSError, ValueError) as error:
        print("tessel_stub.py: %s" % error, file=sys.stderr)
        return 1
    server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    try:
        print("PORT %d" % server.server_address[1], flush=True)
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
